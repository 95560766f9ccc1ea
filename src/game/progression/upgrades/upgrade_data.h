#pragma once

#include <boost/describe.hpp>
#include <string>

namespace qs {

enum class CurrencyType;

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
BOOST_DESCRIBE_ENUM(UpgradeType, Damage, CriticalChance, FireRate, DoubleDiamondsChance, WeakenedObstacles,
                    CriticalDamage, Income, Range, MultishotChance, TroopCount, UpgradeDiscount, MultiShotCount,
                    DoubleMoneyChance, SkillDiscount, DiamondBreakReward, MoneyBreakReward, DiamondCapacity,
                    MoneyCapacity)

struct UpgradeData;

}  // namespace qs
