#pragma once

namespace qs {

class Driver;

namespace bot {

/// From the pre-run screen and back: joins a running race that it has not joined, through the race button's popup,
/// plays a few of the race's levels while its energy lasts, and leaves it for the main game.
void EnterTheRace(Driver& driver);

}  // namespace bot
}  // namespace qs
