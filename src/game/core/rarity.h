#pragma once

#include <concepts>

#include <boost/describe.hpp>

namespace qs {

// The two scales of rarity. Weapons climb the same scale as the rest under names of their own (`WeaponRarity`, which
// starts at Common where `Rarity` starts at Base); the tables spell both by name, so both enums stay, and they meet
// only through `RarityLevel`, which with `NextRarity` serves both.

// Ranks 2 to 11, named alike on both scales, so that one rank is one number on both.
#define QS_RARITY_UPPER_RANKS \
    Rare, Epic, Legendary, Mythic, Exotic, Divine, Celestial, Eternal, Transcendent, Omnipotent

/// Of gear, pets, mounts and reward items.
enum class Rarity { Base, Common, QS_RARITY_UPPER_RANKS };
BOOST_DESCRIBE_ENUM(Rarity, Base, Common, QS_RARITY_UPPER_RANKS)

/// The level of a weapon: the scale of gear's `Rarity`, named from Common up.
enum class WeaponRarity { Common, Uncommon, QS_RARITY_UPPER_RANKS };
BOOST_DESCRIBE_ENUM(WeaponRarity, Common, Uncommon, QS_RARITY_UPPER_RANKS)

#undef QS_RARITY_UPPER_RANKS

/// Either name of a rank on the one scale.
template <typename T>
concept RarityScale = std::same_as<T, Rarity> || std::same_as<T, WeaponRarity>;

/// The rank on the scale of rarities, 0 to 11, that every table of rarity looks is indexed by; a weapon shows as the
/// gear rarity of the same rank.
template <RarityScale R>
constexpr int RarityLevel(R rarity) {
    return static_cast<int>(rarity);
}
/// One rank up; above the last there is none.
template <RarityScale R>
constexpr R NextRarity(R rarity) {
    return static_cast<R>(RarityLevel(rarity) + 1);
}

}  // namespace qs
