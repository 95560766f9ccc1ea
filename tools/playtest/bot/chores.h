#pragma once

namespace qs {

class Driver;

namespace bot {

/// From the pre-run screen and back: claims the patrol's income, spends scrolls on the hero, eggs, cards and food on
/// the pets, horseshoes and chest keys on the mounts, digs in the mine, researches talents, claims the timed event's
/// reached rewards, the growth events' missions and rounds, the funds' and the season pass's quests and rewards,
/// tends the gear and the artifacts, draws in the gacha event, and joins and plays a running race.
void DoChores(Driver& driver);

}  // namespace bot
}  // namespace qs
