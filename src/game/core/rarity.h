#pragma once

#include <boost/describe.hpp>

namespace qs {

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

}  // namespace qs
