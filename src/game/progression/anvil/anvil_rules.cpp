/*
 * Works out the anvil's prices and its level progress from plain values, with sums that stop at
 * the int limit instead of wrapping.
 */
#include "game/progression/anvil/anvil_rules.h"

#include "engine/base/math.h"

namespace qs {

std::vector<int> MakeAnvilPrices(const AnvilPricing& pricing) {
    constexpr int CraftsWithoutEraFactor = 4;
    constexpr int FirstSteeperCraft = 9, CraftsPerStep = 15;
    std::vector<int> prices;
    int base = pricing.startValue;
    int step = pricing.incrementStartValue;
    for (int craft = 0; craft < AnvilPriceCount; ++craft) {
        // The factor touches only the stored price, never the running base. Start 10, step 5 and
        // factor 2 give 10, 15, 20, 25, then 60.
        prices.push_back(craft < CraftsWithoutEraFactor ? base
                                                        : SaturateToInt(pricing.eraFactor * static_cast<float>(base)));
        base = SaturatingAdd(base, step);
        // The step grows after crafts 9, 24, 39 and so on, once the old step has been added, so
        // price 11 is the first to feel it.
        if (craft % CraftsPerStep == FirstSteeperCraft) step = SaturatingAdd(step, pricing.incrementPerLevelValue);
    }
    return prices;
}

int CraftsForLevel(const std::vector<int>& thresholds, int anvilLevel) {
    return thresholds.empty() ? AnvilPriceCount : ClampedAt(thresholds, anvilLevel);
}

AnvilButtonSaveData AfterCraft(AnvilButtonSaveData anvil, const std::vector<int>& thresholds, int weaponCount) {
    const int needed = CraftsForLevel(thresholds, anvil.anvilLevel);
    anvil.rarityCraftedWeaponCount = std::min(SaturatingAdd(anvil.rarityCraftedWeaponCount, 1), needed);
    // At the last weapon the count stays full, as 3 of 3, instead of starting again.
    if (anvil.rarityCraftedWeaponCount == needed && anvil.anvilLevel < weaponCount - 1) {
        anvil.rarityCraftedWeaponCount = 0;
        ++anvil.anvilLevel;
    }
    return anvil;
}

}  // namespace qs
