/*
 * Builds the wall's size table row by row. Each size has its own curve over the row number, and
 * the raw counts need not add up to a full row, so `GenerateDistribution` passes them through
 * `NormalizeToTotal` before storing them.
 */
#include "game/run/wall/obstacle_size_distribution_calculator.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace qs {
namespace {

int GetSmallCount(int part) { return std::max(10 - part, 0); }

int GetMediumCount(int part) {
    if (part <= 5) return std::clamp(part - 1, 0, 4);
    if (part <= 12) return 2;
    return part <= 14 ? 1 : 0;
}

int GetLargeCount(int part) {
    if (part <= 4) return 0;
    // A short ramp: 2 up to row 6, 3 in row 7 and 4 from row 8 to 13.
    if (part <= 13) return std::clamp(part, 6, 8) - 4;
    if (part <= 16) return 2;
    return part <= 18 ? 1 : 0;
}

int GetXLCount(int part) {
    if (part <= 5) return 0;
    if (part <= 18) return std::clamp(part, 7, 9) - 6;
    return part == 19 ? 2 : 1;
}

int GetXXLCount(int part) { return std::clamp(part - 9, 0, 9); }

}  // namespace

std::string ObstacleDistribution::ToString() const {
    const auto [small, medium, large, huge, giant] = ObstacleCounts;
    return fmt::format("Part {}: S:{} M:{} L:{} XL:{} XXL:{}", PartNumber, small, medium, large, huge, giant);
}

namespace ObstacleSizeDistributionCalculator {

std::vector<ObstacleDistribution> GenerateDistribution(int totalParts, int obstaclesPerPart) {
    std::vector<ObstacleDistribution> rows;
    for (int part = 1; part <= totalParts; ++part) {
        ObstacleDistribution::Counts counts{GetSmallCount(part), GetMediumCount(part), GetLargeCount(part),
                                            GetXLCount(part), GetXXLCount(part)};
        NormalizeToTotal(counts, obstaclesPerPart);
        rows.push_back({part, counts});
    }
    return rows;
}

void NormalizeToTotal(ObstacleDistribution::Counts& counts, int total) {
    int surplus = std::accumulate(counts.begin(), counts.end(), 0) - std::max(total, 0);
    // Ends because a surplus means that some count is above zero, given that none starts negative.
    // For row 18, {0, 0, 1, 3, 9} cut to ten becomes {0, 0, 0, 2, 8}.
    for (int size = 0; surplus > 0; size = (size + 1) % BreakableObstacleSizeCount) {
        if (counts[size] == 0) continue;
        --counts[size];
        --surplus;
    }
    // `surplus` is zero or negative here, so this adds: row 2 starts with nine blocks and gains
    // one giant to make ten.
    counts.back() -= surplus;
}

}  // namespace ObstacleSizeDistributionCalculator
}  // namespace qs
