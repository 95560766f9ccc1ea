#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "engine/render/model.h"

namespace qs {

/// The raids' enemies: assets/data/raid_enemies.json. Healths are before the object's toughness, the era's factor and
/// the player's shortfall of battle power.
struct RaidTuning {
    float giantHealth = 0;
    /// The world x between which a giant drifts.
    Vec2 xMoveRange;
    /// A level picks one by the giant's `value`.
    std::vector<ModelSpec> giantLooks;

    float bossHealth = 0;
    /// The boss's walk on each floor, in seconds; the last holds from there on.
    std::vector<float> moveDurations;
    /// They take turns, floor by floor.
    std::vector<ModelSpec> bossLooks;

    static const RaidTuning& Get();
};
BOOST_DESCRIBE_STRUCT(RaidTuning, (), (giantHealth, xMoveRange, giantLooks, bossHealth, moveDurations, bossLooks))

}  // namespace qs
