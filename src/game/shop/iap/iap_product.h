#pragma once

#include <boost/describe.hpp>

namespace qs {

/// What the store sells. Names go into stored keys: append, and never rename one.
enum class IAPProduct {
    RaceEnergySmall,
    RaceEnergyMedium,
    RaceEnergyLarge,
    RacePackSmall,
    RacePackMedium,
    RacePackLarge,
    LastSprint,
};
BOOST_DESCRIBE_ENUM(IAPProduct, RaceEnergySmall, RaceEnergyMedium, RaceEnergyLarge, RacePackSmall, RacePackMedium,
                    RacePackLarge, LastSprint)

}  // namespace qs
