#pragma once

namespace qs {

class Driver;

namespace bot {

/// From the pre-run screen and back: claims the patrol's income, spends scrolls on the hero, horseshoes and chest keys
/// on the mounts, digs in the mine, claims the timed event's reached rewards and the season pass's quests and
/// rewards, tends the gear and the artifacts, and draws in the gacha event.
void DoChores(Driver& driver);

// The chores one at a time, each from the pre-run screen and back, and each only when it has work.
void TendTheStable(Driver& driver);
void DigInTheMine(Driver& driver);
void ClaimTimedEventFund(Driver& driver);
void ClaimFunds(Driver& driver);
void ClaimSeasonPass(Driver& driver);

}  // namespace bot
}  // namespace qs
