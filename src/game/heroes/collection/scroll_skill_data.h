#pragma once

#include <boost/describe.hpp>
#include <string>

#include "engine/ui/sprite.h"

namespace qs {

/// What the value of a track step counts toward.
BOOST_DEFINE_ENUM_CLASS(ScrollSkillType, None, FireRate, Damage, Range, CritChange, CritDamage, Income, Burn, AddTroop,
                        MultiShoot, DoubleShoot, BouncingBullet, ExplosiveBullet, ElectricBullet, PiercingShot,
                        RapidFuse, DoubleCraft, EfficientBluePrint, Craft8, CraftForEachTroop, CloneTroops,
                        AddFireRatePerTroop, AddDamagePerTroop, GiveCoins15, RoyalTaxes, CoronationGifts,
                        NeededCraftCount, EvolveRate, FireRateBonus, CoinCount, DamagePerTroop, DamageBonus)

/// One step of a hero's upgrade track.
struct ScrollSkillDataSO {
    bool IsSpecialSkill = false;
    bool IsPermaSkill = false;
    /// Buying it raises the hero level.
    bool IsLevelMarker = false;
    qs::ScrollSkillType ScrollSkillType{};
    Sprite SkillIcon;
    std::string skillAttributeStr;
    /// `ReaderChar` stands for the value in it.
    std::string DescriptionStr;
    std::string ReaderChar = "*";
    float StartValue = 0;
    float IncrementValuePerLevel = 0;
    std::string ValuePrefixStr;
    std::string ValuePostfixStr;
};
BOOST_DESCRIBE_STRUCT(ScrollSkillDataSO, (),
                      (IsSpecialSkill, IsPermaSkill, IsLevelMarker, ScrollSkillType, SkillIcon, skillAttributeStr,
                       DescriptionStr, ReaderChar, StartValue, IncrementValuePerLevel, ValuePrefixStr, ValuePostfixStr))

}  // namespace qs
