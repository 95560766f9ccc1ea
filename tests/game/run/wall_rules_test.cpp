/*
 * Checks the wall's arithmetic without starting the game: how broken blocks are read and written,
 * how pacing and health scale, where special blocks land and how block sizes shift from row to
 * row. Most tests are tables of input and expected output, so a new case is usually one more line.
 */
#include "game/run/wall/wall_rules.h"

#include <gtest/gtest.h>

#include "engine/base/math.h"
#include "game/run/wall/broken_grid.h"
#include "game/run/wall/obstacle_size_distribution_calculator.h"

namespace qs {
namespace {

// The grid has two rows of three. Surplus cells and rows are dropped, missing ones read as 0, and
// a cell counts as broken only when it is exactly 1: "11", " 1" and "-1" all leave it standing.
TEST(BrokenGrid, ReadsWhatFitsAndWritesTheWholeGrid) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "0,0,0;0,0,0"},    {"1,1,0;0,0,1", "1,1,0;0,0,1"},     {"1,0,x", "1,0,0;0,0,0"},
        {";,1", "0,0,0;0,1,0"}, {"0,0,0,1;1;1,1,1", "0,0,0;1,0,0"}, {"11, 1,-1;{", "0,0,0;0,0,0"},
    };
    for (const auto& [stored, written] : cases) EXPECT_EQ(BrokenGrid(2, 3, stored).ToString(), written) << stored;

    BrokenGrid grid(2, 3);
    // Column 3 is one past the last and row -1 is before the first; both calls must change
    // nothing.
    grid.Break(0, 3);
    grid.Break(-1, 0);
    EXPECT_EQ(grid.ToString(), "0,0,0;0,0,0");
}

TEST(WallRules, PacingHardensTheBackRowsEarlyAndSoftensAllRowsLate) {
    const struct {
        WallPacing pacing;
        int row;
        float factor;
    } cases[] = {
        {{.levelsLeft = 4, .prestigesLeft = 2}, 3, 1},
        {{.levelsLeft = 4, .prestigesLeft = 2}, 4, 1.4f},
        {{.levelsLeft = 4, .prestigesLeft = 2}, 7, 1.8f},
        {{.levelsLeft = 15, .prestigesLeft = 2}, 9, 2},
        {{.levelsLeft = -3, .prestigesLeft = 2}, 9, 0.7f},
        {{.levelsLeft = -40}, 0, 0.05f},
        {{.eraIndex = 5, .levelsLeft = 0, .prestigesLeft = 1, .levelsSincePrestige = 2}, 7, 2},
        {{.eraIndex = 5, .levelsLeft = 15, .prestigesLeft = 4}, 9, 6},
    };
    for (const auto& [pacing, row, factor] : cases) EXPECT_NEAR(PacingFactor(pacing, row, 10), factor, 1e-5) << row;
}

TEST(WallRules, BlockHealthIsHigherOnTheFirstLevelAndSaturates) {
    EXPECT_EQ(BlockHealth({.damageMultiplier = 3}, 5, 0, 4), 15);
    EXPECT_EQ(BlockHealth({.isFirstLevel = true, .damageMultiplier = 3}, 5, 0, 4), 22);
    // The product is about 5e12, far beyond an int, so it has to stop at MaxInt instead of
    // wrapping.
    EXPECT_EQ(BlockHealth({.damageMultiplier = 1000, .previousWorldDPSMultiplier = 1e9f}, 5, 0, 4), MaxInt);
}

TEST(WallRules, TheScrollBlockIsNeverTheGemBlock) {
    for (int seed = 0; seed < 100; ++seed) {
        const SpawnIndexes indexes = GetRandomIndexes(seed, 0);
        EXPECT_NE(indexes.scroll, indexes.gem);
        EXPECT_LT(indexes.gem, BlocksPerRow);
    }
}

TEST(WallRules, RowsGrowFromSmallBlocksToGiants) {
    const auto rows = ObstacleSizeDistributionCalculator::GenerateDistribution(MaxWallRows, BlocksPerRow);
    std::string digits;
    for (const ObstacleDistribution& row : rows) {
        for (const int count : row.ObstacleCounts) digits += std::to_string(count);
        digits += ' ';
    }
    // Each group is one row, with its counts from S to XXL, and adds up to the ten blocks of a
    // row. The sixth, 42211, is the one spelled out below.
    EXPECT_EQ(digits,
              "90001 81001 72001 63001 44200 42211 32311 22420 12430 02431 "
              "01432 01333 00334 00235 00136 00127 00028 00028 00019 00019 ");
    EXPECT_EQ(rows[5].ToString(), "Part 6: S:4 M:2 L:2 XL:1 XXL:1");
}

}  // namespace
}  // namespace qs
