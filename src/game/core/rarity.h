#pragma once

#include <boost/describe.hpp>

namespace qs {

/// Of gear, pets, mounts and reward items. Weapons climb the same scale under names of their own (`WeaponRarity`,
/// which starts at Common where this starts at Base); the tables spell both by name, so both enums stay, and they
/// meet only through `RarityLevel`.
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

}  // namespace qs
