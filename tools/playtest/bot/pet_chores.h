#pragma once

namespace qs {

class Driver;

namespace bot {

/// From the pre-run screen and back, as a player with eggs, cards, food and candy would: summons with every egg,
/// unlocks and upgrades the pets that it can, puts owned pets into the free slots, and builds with the candy, keeping
/// the rarer bonuses.
void TendPets(Driver& driver);

/// Only that many summons, one egg at a time, each hatched and its cards shown.
void SummonPets(Driver& driver, int summons);

}  // namespace bot
}  // namespace qs
