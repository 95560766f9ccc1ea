/*
 * Floods small mines drawn as text from a seed cell and checks which cells are reached and which
 * border them. Mine ties a stream to the reachability that reads it; the tests place the seed,
 * then query. Expected lists are compared in order, so they also fix the search order. The seed
 * follows a shift only where onShiftPerformed calls HandleShift.
 */
#include "game/mine/mine_reachability.h"

#include <gtest/gtest.h>

#include "mine_test_support.h"

namespace qs {
namespace {

using mine_test::Window;

struct Mine {
    explicit Mine(std::vector<std::string> rows) : stream(Window(std::move(rows))) {
        stream.Init();
        reach.Init(&stream);
    }
    MineStream stream;
    MineSeedReachability reach;
};

TEST(MineReachability, FloodsFromTheSeedAndFallsBackWithoutMovingIt) {
    Mine mine({"######", "#.#..#", "#.####", "######", "######", "##..##"});
    mine.reach.SetSeed(0, 1);  // rock, with one open neighbour below
    EXPECT_EQ(mine.reach.GetReachable(), (std::vector<CellPos>{{1, 1}, {2, 1}}));
    // Neighbours are tried up, down, right, left: (1, 1) gives (0, 1), skips the open (2, 1), then
    // gives (1, 2) and (1, 0).
    EXPECT_EQ(mine.reach.GetDestroyableNeighbors(),
              (std::vector<CellPos>{{0, 1}, {1, 2}, {1, 0}, {3, 1}, {2, 2}, {2, 0}}));

    mine.reach.SetSeed(1, 2);  // two open neighbours: right before left
    // Breadth first: both neighbours of the seed come before (1, 4) and (2, 1), and the seed,
    // being rock, is left out.
    EXPECT_EQ(mine.reach.GetReachable(), (std::vector<CellPos>{{1, 3}, {1, 1}, {1, 4}, {2, 1}}));

    mine.reach.SetSeed(3, 0);  // a solid row: the first open cell of the visible rows
    // The open cells of rows 1 and 2 are passed over, as the visible rows start at 5.
    EXPECT_EQ(mine.reach.GetReachable(), (std::vector<CellPos>{{5, 2}, {5, 3}}));
    EXPECT_EQ(mine.reach.Seed(), (CellPos{3, 0}));

    mine.reach.SetSeed(-4, 99);
    EXPECT_EQ(mine.reach.Seed(), (CellPos{0, 5}));
    EXPECT_FALSE(mine.reach.HasReachableAtRow(0, {}));
}

TEST(MineReachability, NoOpenCellAnywhereReachesNothing) {
    Mine mine({});
    EXPECT_TRUE(mine.reach.GetReachable().empty());
    EXPECT_TRUE(mine.reach.GetDestroyableNeighbors().empty());
}

TEST(MineReachability, ATreasureTouchingTheOpenAreaIsTappableWhole) {
    Mine mine({"######", "#...##", "###$$#", "###$$#", "###$$#", "######"});
    mine.reach.SetSeed(1, 1);
    mine.reach.GetReachable();
    std::vector<CellPos> targets;
    // Only (2, 3) touches the open area, at (1, 3), yet the far corner (4, 4) becomes a target
    // with it.
    mine.reach.CollectInteractableTargetsClusterAware(targets);
    for (const CellPos far : {CellPos{4, 3}, CellPos{4, 4}, CellPos{2, 4}})
        EXPECT_NE(std::ranges::find(targets, far), targets.end()) << far.row << far.col;
    // As rock the treasure borders the open area; as open ground it extends it.
    EXPECT_TRUE(mine.reach.IsStone(2, 3));
    // Both calls must yield the same container, as iterators into two different ones cannot be
    // compared.
    EXPECT_NE(std::ranges::find(mine.reach.GetDestroyableNeighbors(), CellPos{2, 3}),
              mine.reach.GetDestroyableNeighbors().end());
    mine.reach.treasureAsEmpty = true;
    EXPECT_TRUE(mine.reach.IsWalkable(2, 3));
    EXPECT_TRUE(mine.reach.HasReachableAtRow(4, mine.reach.GetReachable()));
    mine.reach.CollectInteractableTargetsClusterAware(targets);
    EXPECT_NE(std::ranges::find(targets, CellPos{4, 4}), targets.end());
}

TEST(MineReachability, AShiftRaisesTheSeedButNotAboveTheFirstVisibleRow) {
    Mine mine({});
    mine.stream.onShiftPerformed = [&] { mine.reach.HandleShift(); };
    mine.reach.SetSeed(7, 3);
    mine.stream.ShiftUpOneRow();
    EXPECT_EQ(mine.reach.Seed(), (CellPos{6, 3}));
    mine.stream.ShiftUpRows(4);  // one row, however many the shift moved
    EXPECT_EQ(mine.reach.Seed(), (CellPos{5, 3}));
    mine.stream.ShiftUpOneRow();
    EXPECT_EQ(mine.reach.Seed(), (CellPos{5, 3}));
}

}  // namespace
}  // namespace qs
