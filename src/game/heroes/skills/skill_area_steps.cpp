/*
 * Holds the arithmetic of a skill area's steps: their list per era, their running cost, and the
 * coins and time to feed them.
 */
#include "game/heroes/skills/skill_area_steps.h"

#include <algorithm>

#include "engine/base/math.h"
#include "game/core/asset_kinds.h"
#include "game/core/game_config.h"
#include "game/heroes/skills/skill_pool.h"

namespace qs {

const AssetKind AssetKinds[] = {
    AssetKind::List<SkillAreaPurchaseableUpgrade>(TablePath(&GameConfig::skillAreaPurchaseableUpgrades))};

SkillAreaSteps StepsForEra(SkillAreaSteps steps, int eraIndex) {
    constexpr int ExtraPosition = 5;
    constexpr SkillAreaPurchaseableUpgrade Extra{40, SkillAreaPurchaseableType::UpgradeSkill};
    // Goes in at index 5, or at the end of a shorter list. The list is a copy, so the caller's
    // stays unchanged.
    if (eraIndex >= HeroSkillsEraIndex) steps.insert(steps.begin() + std::min(ExtraPosition, Count(steps)), Extra);
    return steps;
}

int GetCumulativeSkillUpgardeCost(const SkillAreaSteps& steps, int count) {
    int cost = 0;
    for (int i = 0; i < std::min(count, Count(steps)); ++i) cost = SaturatingAdd(cost, steps[i].upgradeCost);
    return cost;
}

int FirstLevelCoins(const SkillAreaSteps& steps, int coins, bool isFirstArea) {
    const int bought = isFirstArea ? 2 : 4;
    // With costs 10, 20 and 30 in the first area, the result lies between 30 and 59: 12 becomes
    // 30, 80 becomes 59. The outer max wins when no further step exists.
    return std::max(std::min(coins, GetCumulativeSkillUpgardeCost(steps, bought + 1) - 1),
                    GetCumulativeSkillUpgardeCost(steps, bought));
}

float FeedingSeconds(int coins) {
    constexpr float DELAY_PER_COIN = 0.1f;
    // For example, 5 coins take 2 seconds, 30 take 3 and 200 take 5.
    return std::clamp(static_cast<float>(coins) * DELAY_PER_COIN, 2.f, 5.f);
}

}  // namespace qs
