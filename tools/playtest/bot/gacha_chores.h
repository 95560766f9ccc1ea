#pragma once

namespace qs {

class Driver;

namespace bot {

/// From the pre-run screen and back, while the gacha event is open and its badge asks: takes the week's free gift,
/// draws while the tokens last, their spins skipped, and claims the milestones reached.
void DrawInTheGacha(Driver& driver);

}  // namespace bot
}  // namespace qs
