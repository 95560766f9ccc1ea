#pragma once

#include <boost/describe.hpp>

namespace qs {

// The two scales of rarity. Weapons climb the same scale as the rest under names of their own (`WeaponRarity`, which
// starts at Common where `Rarity` starts at Base); the tables spell both by name, so both enums stay, and they meet
// only through `RarityLevel`.

/// Of gear, pets, mounts and reward items.
enum class Rarity {
    Base,
    Common,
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
BOOST_DESCRIBE_ENUM(Rarity, Base, Common, Rare, Epic, Legendary, Mythic, Exotic, Divine, Celestial, Eternal,
                    Transcendent, Omnipotent)

/// The rank on the scale of rarities, 0 to 11, that every table of rarity looks is indexed by.
constexpr int RarityLevel(Rarity rarity) { return static_cast<int>(rarity); }
/// One rank up; above the last there is none.
constexpr Rarity NextRarity(Rarity rarity) { return static_cast<Rarity>(RarityLevel(rarity) + 1); }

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

}  // namespace qs
