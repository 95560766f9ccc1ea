/*
 * Holds the arithmetic of weapon damage and of crafting and merging, free of any scene or saved
 * state. CraftedWeaponLevels turns a craft count into a list of levels, which MergeTriples can
 * then reduce to the weapons that remain.
 */
#include "game/run/weapons/weapon_rules.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/math.h"

namespace qs {

int WeaponBaseDamage(int level) {
    constexpr float GrowthPerLevel = 1.15f;
    // Level 4 gives 1.15^4 * 5 = 8.7, cut to 8. The saturating add keeps the highest int from
    // wrapping round.
    return SaturateToInt(std::pow(GrowthPerLevel, static_cast<float>(level)) *
                         static_cast<float>(SaturatingAdd(level, 1)));
}

int ScaleDamage(float base, std::initializer_list<float> factors) {
    for (const float factor : factors) base *= factor;
    return SaturateToInt(base);
}

// Four crafts with thresholds {3, 5} give 0, then 0, 0, 0, then 1. Crafts beyond the sum of the
// thresholds add nothing.
std::vector<int> CraftedWeaponLevels(int craftedCount, std::span<const int> thresholds, int weaponCount) {
    std::vector<int> levels{0};
    for (int k = 0; k < std::ssize(thresholds) && craftedCount > 0; ++k) {
        const int count = std::clamp(thresholds[k], 0, craftedCount);
        levels.insert(levels.end(), count, std::min(k, weaponCount - 1));
        craftedCount -= count;
    }
    return levels;
}

std::vector<int> MergeTriples(const std::vector<int>& nums, int weaponCount) {
    std::map<int, int> countByLevel;
    for (const int level : nums) ++countByLevel[level];

    // Counting in base three: each carry lands on a level that the loop has yet to reach.
    std::vector<int> merged;
    // Seven of level 0 leave one and carry two to level 1. Inserting into a std::map keeps its
    // iterators valid, so the loop goes on to meet the new key. The cap applies only to the
    // output, so weapons at the top level still shrink three to one.
    for (const auto& [level, count] : countByLevel) {
        merged.insert(merged.end(), count % 3, std::min(level, weaponCount - 1));
        if (count >= 3) countByLevel[level + 1] += count / 3;
    }
    return merged;
}

}  // namespace qs
