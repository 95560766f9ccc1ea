#pragma once

#include <vector>

#include <boost/describe.hpp>

namespace qs {

struct AnvilButtonSaveData {
    int anvilLevel = 0;
    /// Crafts at this level.
    int rarityCraftedWeaponCount = 0;
    /// Crafts at all levels, and so the index of the next price.
    int totalCraftedWeaponCount = 0;
};
BOOST_DESCRIBE_STRUCT(AnvilButtonSaveData, (), (anvilLevel, rarityCraftedWeaponCount, totalCraftedWeaponCount))

struct AnvilPricing {
    int startValue = 0;
    int incrementStartValue = 0;
    int incrementPerLevelValue = 0;
    float eraFactor = 1;
};

inline constexpr int AnvilPriceCount = 250;

/// One price a craft. The first few ignore the era, so that a new era's money buys something.
std::vector<int> MakeAnvilPrices(const AnvilPricing& pricing);

/// The crafts that a level takes; the last entry holds for all later levels.
int CraftsForLevel(const std::vector<int>& thresholds, int anvilLevel);

/// The anvil once one more weapon has counted towards its level, which stops at the era's last weapon.
AnvilButtonSaveData AfterCraft(AnvilButtonSaveData anvil, const std::vector<int>& thresholds, int weaponCount);

}  // namespace qs
