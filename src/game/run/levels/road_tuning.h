#pragma once

#include <boost/describe.hpp>

#include "engine/base/curve.h"

namespace qs {

/// The healths and payouts of the road that the game configuration does not hold: assets/data/road.json.
struct RoadTuning {
    // Before the object's toughness and the era's factor.
    float moneyHealth = 0;
    float crystalHealth = 0;
    /// From the share of a source's drops to the share of its health that they cost. It ends at 1.
    Curve dropCurve;

    /// How many blocks of a wall row carry a diamond; one of these is the row's gem.
    int diamondsPerRow = 0;
    /// What a scroll block pays.
    int scrollCount = 0;
    /// What doubling a level's rewards costs once the day's videos are used up.
    int multiplierGemPrice = 0;

    static const RoadTuning& Get();
};
BOOST_DESCRIBE_STRUCT(RoadTuning, (),
                      (moneyHealth, crystalHealth, dropCurve, diamondsPerRow, scrollCount, multiplierGemPrice))

}  // namespace qs
