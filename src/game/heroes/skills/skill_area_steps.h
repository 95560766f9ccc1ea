#pragma once

#include <boost/describe.hpp>
#include <vector>

namespace qs {

BOOST_DEFINE_ENUM_CLASS(SkillAreaPurchaseableType, DrawSkill, UpgradeSkill)

/// One step that a skill area sells for run coins.
struct SkillAreaPurchaseableUpgrade {
    int upgradeCost = 0;
    SkillAreaPurchaseableType type{};
};
BOOST_DESCRIBE_STRUCT(SkillAreaPurchaseableUpgrade, (), (upgradeCost, type))

using SkillAreaSteps = std::vector<SkillAreaPurchaseableUpgrade>;

/// The authored steps, with the upgrade that later eras add.
SkillAreaSteps StepsForEra(SkillAreaSteps steps, int eraIndex);
/// What the first `count` steps cost together.
int GetCumulativeSkillUpgardeCost(const SkillAreaSteps& steps, int count);
/// The nearest amount that buys exactly what the game's first level is meant to show.
int FirstLevelCoins(const SkillAreaSteps& steps, int coins, bool isFirstArea);
/// How long the coins take to flow in.
float FeedingSeconds(int coins);

}  // namespace qs
