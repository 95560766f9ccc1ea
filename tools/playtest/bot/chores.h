#pragma once

namespace qs {

class Driver;

namespace bot {

/// From the pre-run screen and back: claims the patrol's income, spends scrolls on the hero, horseshoes and chest keys
/// on the mounts, digs in the mine, claims the timed event's reached rewards and the season pass's quests and
/// rewards, and tends the gear and the artifacts.
void DoChores(Driver& driver);

}  // namespace bot
}  // namespace qs
