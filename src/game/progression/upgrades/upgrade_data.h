#pragma once

#include <boost/describe.hpp>
#include <string>

#include "game/core/currency/currency_type.h"
#include "game/run/levels/upgrade_type.h"

namespace qs {

/// The price of every level of an upgrade, each `growth` times the one before.
struct PriceCurve {
    int first = 0;
    float growth = 1;
    int levels = 0;

    /// What it costs to go from `level` to the next.
    int At(int level) const;
};
BOOST_DESCRIBE_STRUCT(PriceCurve, (), (first, growth, levels))

/// One era or prestige upgrade. Levels, prestige levels, eras and tiers count from 0.
struct UpgradeData {
    std::string upgradeName;
    CurrencyType currencyType{};
    UpgradeType upgradeType{};
    std::string upgradeIcon;
    int baseValue = 0;
    int valueChangeByLevel = 0;
    PriceCurve prices;
    std::string valuePrefix;
    std::string valuePostfix;
    std::string format = "0";
    /// Every "*" stands for the current value.
    std::string descriptionText = "*";
    std::string attributeName;
    int minimumUnlockPrestigeLevel = 0;
    /// Further prestige levels needed for each level of the upgrade.
    int minimumRequiredLevelIncrement = 1;
    /// The lock names an era in place of a tier.
    bool hasEraRequirement = false;
    int minimumRequiredEraLevel = 0;
    int minimumTierRequirement = 0;

    int ValueAt(int level) const;
    bool IsMaxedAt(int level) const { return level >= prices.levels; }
    /// The prestige level needed to go from `level` to the next.
    int RequiredPrestigeLevel(int level) const;

    std::string ValueText(int level) const;
    std::string Description(int level) const;
};
BOOST_DESCRIBE_STRUCT(UpgradeData, (),
                      (upgradeName, currencyType, upgradeType, upgradeIcon, baseValue, valueChangeByLevel, prices,
                       valuePrefix, valuePostfix, format, descriptionText, attributeName, minimumUnlockPrestigeLevel,
                       minimumRequiredLevelIncrement, hasEraRequirement, minimumRequiredEraLevel,
                       minimumTierRequirement))

}  // namespace qs
