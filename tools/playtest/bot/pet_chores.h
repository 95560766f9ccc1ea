#pragma once

namespace qs {

class Driver;

namespace bot {

/// From the pre-run screen and back, as a player with eggs, cards and food would: summons with every egg, unlocks and
/// upgrades the pets that it can, and puts owned pets into the free slots.
void TendPets(Driver& driver);

/// Only that many summons, one egg at a time, each hatched and its cards shown.
void SummonPets(Driver& driver, int summons);

}  // namespace bot
}  // namespace qs
