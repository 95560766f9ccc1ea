#pragma once

namespace qs {

/// What the pets and the mount add to the battle power, which the progression sums: 1 and up for the equipped pets,
/// 0 without a mount's stats.
int PetBattlePower();
int MountBattlePower();

}  // namespace qs
