#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/run/wall/breakable_obstacle_size.h"

namespace qs {

/// How many blocks of each size one row holds.
struct ObstacleDistribution {
    /// Indexed by `BreakableObstacleSize`.
    using Counts = std::array<int, BreakableObstacleSizeCount>;

    /// For logs and tests; nothing in the game shows it.
    std::string ToString() const;

    /// Counted from 1.
    int PartNumber = 0;
    Counts ObstacleCounts{};
};

/// The size table of the wall: small blocks in front, giant ones at the back.
namespace ObstacleSizeDistributionCalculator {

std::vector<ObstacleDistribution> GenerateDistribution(int totalParts, int obstaclesPerPart);

/// Takes a surplus from each size in turn, smallest first, and makes up a shortfall with giants.
void NormalizeToTotal(ObstacleDistribution::Counts& counts, int total);

}  // namespace ObstacleSizeDistributionCalculator
}  // namespace qs
