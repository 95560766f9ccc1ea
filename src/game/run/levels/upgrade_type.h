/*
 * Names the upgrades and describes them to Boost.Describe, so that code can list them or read
 * their names.
 */
#pragma once

#include <boost/describe.hpp>

namespace qs {

/// What an era or prestige upgrade does.
enum class UpgradeType {
    Damage,
    CriticalChance,
    FireRate,
    DoubleDiamondsChance,
    WeakenedObstacles,
    CriticalDamage,
    Income,
    Range,
    MultishotChance,
    TroopCount,
    UpgradeDiscount,
    MultiShotCount,
    DoubleMoneyChance,
    SkillDiscount,
    DiamondBreakReward,
    MoneyBreakReward,
    DiamondCapacity,
    MoneyCapacity
};
// Repeats the enum by hand: an enumerator missing here still compiles, but is absent from what
// Boost.Describe lists.
BOOST_DESCRIBE_ENUM(UpgradeType, Damage, CriticalChance, FireRate, DoubleDiamondsChance, WeakenedObstacles,
                    CriticalDamage, Income, Range, MultishotChance, TroopCount, UpgradeDiscount, MultiShotCount,
                    DoubleMoneyChance, SkillDiscount, DiamondBreakReward, MoneyBreakReward, DiamondCapacity,
                    MoneyCapacity)

}  // namespace qs
