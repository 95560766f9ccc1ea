#pragma once

namespace qs {

class Driver;

namespace bot {

/// From the pre-run screen and back, as a player with the day's tickets would: plays each raid that is open and has
/// a ticket, once, at the difficulty that it has reached.
void PlayRaids(Driver& driver);

}  // namespace bot
}  // namespace qs
