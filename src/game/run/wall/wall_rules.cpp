/*
 * Works out how hard the wall is and how its blocks are arranged, as plain functions that keep no
 * state between calls. BlockHealth multiplies a row's configured health by the hardness factors,
 * one of which comes from PacingFactor. GetRandomIndexes and ShuffledBlockSizes look random but
 * start from fixed seeds, so equal arguments give equal results.
 */
#include "game/run/wall/wall_rules.h"

#include <algorithm>
#include <random>

#include "engine/base/math.h"
#include "game/run/wall/obstacle_size_distribution_calculator.h"

namespace qs {
namespace {

constexpr float FirstLevelFactor = 1.5f;
// Ten or more levels late would bring the factor down to 0; this floor leaves the blocks some
// health.
constexpr float SoftestFactor = 0.05f;
/// From this era on the wall also holds back a player who has prestiges still to make.
constexpr int FirstPrestigePacedEra = 5;
/// Each prestige still to make hardens this many more rows, counted from the back.
constexpr int RowsPerPrestige = 3;

/// A draw in [0, count). The standard fixes this engine's output, but not that of its distributions.
int Draw(std::mt19937& generator, int count) { return static_cast<int>(generator() % count); }

}  // namespace

// With 5 levels and 2 prestiges left and 10 rows, row 8 lies in the last three and the last six,
// so it takes 5 + 5 steps and gets factor 2. Row 5 takes 5 steps for 1.5, and row 2 stays at 1.
float PacingFactor(const WallPacing& pacing, int row, int rowCount) {
    constexpr int MostSteps = 50;
    int steps = std::clamp(pacing.levelsLeft, -20, 0);
    // Runs only for an early player; a late one keeps the negative steps from the line above. The
    // limit on steps also ends the loop soon when prestigesLeft is large.
    for (int i = 0; pacing.levelsLeft >= 1 && i < pacing.prestigesLeft && steps < MostSteps; ++i) {
        if (row >= rowCount - RowsPerPrestige * (i + 1)) steps += std::min(pacing.levelsLeft, 12);
    }
    float factor = 1 + 0.1f * std::clamp(steps, -10, MostSteps);

    const bool pacedByPrestige = pacing.eraIndex >= FirstPrestigePacedEra;
    if (pacedByPrestige && pacing.prestigesLeft > 0) {
        // Rows beyond the levels played since the last prestige get 0.2 each: row 10 after 5
        // levels adds 1.
        factor += std::clamp(0.2f * (static_cast<float>(row) - pacing.levelsSincePrestige), 0.f, 4.f);
    }
    return std::clamp(factor, SoftestFactor, pacedByPrestige ? 6.f : 2.f);
}

// The product is a float from the first factor on, so a huge one reaches SaturateToInt instead of
// overflowing an int.
int BlockHealth(const WallHardness& hardness, int rowHealth, int row, int rowCount) {
    const float era = hardness.damageMultiplier * (hardness.isFirstLevel ? FirstLevelFactor : 1);
    return SaturateToInt(rowHealth * era * hardness.levelEndHardnessMultiplier * hardness.previousWorldDPSMultiplier *
                         PacingFactor(hardness.pacing, row, rowCount) * hardness.levelEndAdditionalMultiplier *
                         hardness.overallHardnessMultiplier);
}

SpawnIndexes GetRandomIndexes(int row, int eraIndex) {
    // Only the sum counts: row 3 of era 5 gets the same pair as row 2 of era 6.
    std::mt19937 generator(row + eraIndex);
    const int scroll = Draw(generator, BlocksPerRow);
    const int gem = Draw(generator, BlocksPerRow);
    // The two must differ, so a clash moves the gem one place on, and from 9 round to 0.
    return {scroll, gem == scroll ? (gem + 1) % BlocksPerRow : gem};
}

std::vector<std::vector<BreakableObstacleSize>> ShuffledBlockSizes(int rowCount) {
    // One default-seeded generator serves all rows in turn, so a row's order also depends on the
    // draws made for the rows before it.
    std::mt19937 generator;
    std::vector<std::vector<BreakableObstacleSize>> rows;
    for (const auto& distribution : ObstacleSizeDistributionCalculator::GenerateDistribution(rowCount, BlocksPerRow)) {
        auto& sizes = rows.emplace_back();
        for (int size = 0; size < BreakableObstacleSizeCount; ++size) {
            sizes.insert(sizes.end(), distribution.ObstacleCounts[size], static_cast<BreakableObstacleSize>(size));
        }
        // A Fisher-Yates shuffle written out, because the standard does not fix the order that
        // std::shuffle gives.
        for (int i = Count(sizes) - 1; i > 0; --i) std::swap(sizes[i], sizes[Draw(generator, i + 1)]);
    }
    return rows;
}

// Judges by the seconds that the health lasts: 90 health at 60 damage a second is 1.5 seconds,
// index 2. With no damage at all the comparisons fail and the answer is 3.
int DifficultyIndex(int rowHealth, float damagePerSecond) {
    const float seconds = rowHealth / damagePerSecond;
    if (seconds < 0.5f) return 0;
    if (seconds < 1) return 1;
    return seconds < 2 ? 2 : 3;
}

}  // namespace qs
