#pragma once

#include <boost/describe.hpp>

namespace qs {

/// The gems of the shop's three gem packs.
struct GemOfferSettings {
    int smallPackGemReward = 100;
    int mediumPackGemReward = 300;
    int largePackGemReward = 500;
};
BOOST_DESCRIBE_STRUCT(GemOfferSettings, (), (smallPackGemReward, mediumPackGemReward, largePackGemReward))

/// The energy of the shop's three energy packs.
struct EnergyOfferSettings {
    int smallPackEnergyReward = 10;
    int mediumPackEnergyReward = 40;
    int largePackEnergyReward = 125;
};
BOOST_DESCRIBE_STRUCT(EnergyOfferSettings, (), (smallPackEnergyReward, mediumPackEnergyReward, largePackEnergyReward))

}  // namespace qs
