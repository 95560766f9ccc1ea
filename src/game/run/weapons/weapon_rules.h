#pragma once

#include <initializer_list>
#include <span>
#include <vector>

namespace qs {

/// The damage of a weapon level before any multiplier: 1, 2, 3, 6, 8, 12, ...
int WeaponBaseDamage(int level);

/// `base` times each factor in turn, cut to a whole number that never overflows.
int ScaleDamage(float base, std::initializer_list<float> factors);

/// The levels of the weapons owned after `craftedCount` crafts: the starting weapon, then `thresholds[k]` of level k.
std::vector<int> CraftedWeaponLevels(int craftedCount, std::span<const int> thresholds, int weaponCount);

/// Turns every three weapons of a level into one of the next, for as long as that goes; ascending, capped at the last
/// weapon.
std::vector<int> MergeTriples(const std::vector<int>& nums, int weaponCount);

}  // namespace qs
