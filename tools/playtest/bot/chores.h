#pragma once

namespace qs {

class Driver;

namespace bot {

/// From the pre-run screen and back: claims the patrol's income, spends scrolls on the hero, horseshoes and chest keys
/// on the mounts, digs in the mine, claims the timed event's reached rewards and the season pass's quests and
/// rewards, tends the gear and the artifacts, and draws in the gacha event.
void DoChores(Driver& driver);

}  // namespace bot
}  // namespace qs
