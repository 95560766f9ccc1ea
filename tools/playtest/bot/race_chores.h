#pragma once

#include <string_view>

namespace qs {

class Driver;

namespace bot {

/// From the pre-run screen and back: joins a running race that it has not joined, through the race button's popup,
/// plays a few of the race's levels while its energy lasts, spends its event tickets in the race's market, and
/// leaves it for the main game.
void EnterTheRace(Driver& driver);

/// Taps it, and waits for the scene that the tap reloads, which may come at once.
void TapIntoTheNextScene(Driver& driver, std::string_view name);

}  // namespace bot
}  // namespace qs
