#pragma once

#include <boost/describe.hpp>
#include <string>

namespace qs {

/// The level of a weapon: the scale of gear's `Rarity`, named from Common up.
enum class WeaponRarity {
    Common,
    Uncommon,
    Rare,
    Epic,
    Legendary,
    Mythic,
    Exotic,
    Divine,
    Celestial,
    Eternal,
    Transcendent,
    Omnipotent
};
BOOST_DESCRIBE_ENUM(WeaponRarity, Common, Uncommon, Rare, Epic, Legendary, Mythic, Exotic, Divine, Celestial, Eternal,
                    Transcendent, Omnipotent)

/// The rank on the scale of rarities; a weapon shows as the gear rarity of the same rank.
constexpr int RarityLevel(WeaponRarity rarity) { return static_cast<int>(rarity); }
constexpr WeaponRarity NextRarity(WeaponRarity rarity) { return static_cast<WeaponRarity>(RarityLevel(rarity) + 1); }

enum class WeaponType { NonFireArm, FireArm };
BOOST_DESCRIBE_ENUM(WeaponType, NonFireArm, FireArm)

/// One weapon of an era. Its model and projectile are in the era's look.
struct WeaponData {
    std::string weaponName;
    std::string weaponSprite;
    WeaponRarity weaponRarity = WeaponRarity::Common;
    WeaponType weaponType = WeaponType::NonFireArm;
};
BOOST_DESCRIBE_STRUCT(WeaponData, (), (weaponName, weaponSprite, weaponRarity, weaponType))

}  // namespace qs
