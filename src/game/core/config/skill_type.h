/*
 * Numbers the effects of skill cards and describes their names for reflection. The values follow
 * from the order alone: FireRate is 0, AddTroop 7 and AddSlots 36. An entry put in before AddTroop
 * would make a saved 7 mean another skill.
 */
#pragma once

#include <boost/describe.hpp>

namespace qs {

/// What a skill card does. Saves hold the values, so add only at the end.
enum class SkillType {
    // Being zero, this is also what a value-initialised SkillType holds.
    FireRate,
    Damage,
    Range,
    CritChange,
    CritDamage,
    Income,
    Burn,
    AddTroop,
    MultiShoot,
    DoubleShoot,
    BouncingBullet,
    ExplosiveBullet,
    ElectricBullet,
    PiercingShot,
    RapidFuse,
    DoubleCraft,
    EfficientBluePrint,
    Craft8,
    CraftForEachTroop,
    CloneTroops,
    AddFireRatePerTroop,
    AddDamagePerTroop,
    GiveCoins15,
    RoyalTaxes,
    CoronationGifts,
    FreezeShot,
    EMPShot,
    GetImps,
    DealWithTheDevil,
    DoubleImps,
    GetOrbs,
    GetDiamonds,
    DoubleOrbs,
    GetBarrel,
    GetGems,
    AddBullets,
    AddSlots
};
// The names are listed again by hand. An enumerator left out here still compiles but is unknown to
// reflection.
BOOST_DESCRIBE_ENUM(SkillType, FireRate, Damage, Range, CritChange, CritDamage, Income, Burn, AddTroop, MultiShoot,
                    DoubleShoot, BouncingBullet, ExplosiveBullet, ElectricBullet, PiercingShot, RapidFuse, DoubleCraft,
                    EfficientBluePrint, Craft8, CraftForEachTroop, CloneTroops, AddFireRatePerTroop, AddDamagePerTroop,
                    GiveCoins15, RoyalTaxes, CoronationGifts, FreezeShot, EMPShot, GetImps, DealWithTheDevil,
                    DoubleImps, GetOrbs, GetDiamonds, DoubleOrbs, GetBarrel, GetGems, AddBullets, AddSlots)

}  // namespace qs
