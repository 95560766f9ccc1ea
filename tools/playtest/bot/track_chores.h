#pragma once

namespace qs {

class Driver;

namespace bot {

// From the pre-run screen and back, and only when there is work.
void ClaimTimedEventFund(Driver& driver);
void ClaimFunds(Driver& driver);
void ClaimSeasonPass(Driver& driver);

}  // namespace bot
}  // namespace qs
