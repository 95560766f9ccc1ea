#pragma once

#include <boost/describe.hpp>
#include <string>

namespace qs {

/// What the value of a track step counts toward.
BOOST_DEFINE_ENUM_CLASS(ScrollSkillType, None, FireRate, Damage, Range, CritChange, CritDamage, Income, Burn, AddTroop,
                        MultiShoot, DoubleShoot, BouncingBullet, ExplosiveBullet, ElectricBullet, PiercingShot,
                        RapidFuse, DoubleCraft, EfficientBluePrint, Craft8, CraftForEachTroop, CloneTroops,
                        AddFireRatePerTroop, AddDamagePerTroop, GiveCoins15, RoyalTaxes, CoronationGifts,
                        NeededCraftCount, EvolveRate, FireRateBonus, CoinCount, DamagePerTroop, DamageBonus)

/// One step of a hero's track: normal, special or perma.
struct ScrollSkillDataSO {
    bool IsSpecialSkill = false;
    bool IsPermaSkill = false;
    /// Buying it raises the hero's level.
    bool IsLevelMarker = false;
    qs::ScrollSkillType ScrollSkillType = qs::ScrollSkillType::None;
    std::string SkillIcon;
    /// The caption over the values of a perma step.
    std::string skillAttributeStr;
    std::string DescriptionStr;
    /// Stands for the value in the description.
    std::string ReaderChar = "*";
    float StartValue = 0;
    /// What each perma step adds.
    float IncrementValuePerLevel = 0;
    std::string ValuePrefixStr;
    std::string ValuePostfixStr;

    float PermaValueAfter(int permaSteps) const {
        return StartValue + IncrementValuePerLevel * static_cast<float>(permaSteps);
    }
};
BOOST_DESCRIBE_STRUCT(ScrollSkillDataSO, (),
                      (IsSpecialSkill, IsPermaSkill, IsLevelMarker, ScrollSkillType, SkillIcon, skillAttributeStr,
                       DescriptionStr, ReaderChar, StartValue, IncrementValuePerLevel, ValuePrefixStr, ValuePostfixStr))

}  // namespace qs
