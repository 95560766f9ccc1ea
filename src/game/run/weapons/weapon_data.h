#pragma once

#include <boost/describe.hpp>
#include <string>

#include "game/core/rarity.h"

namespace qs {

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
