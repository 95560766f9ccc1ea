#include "game/mine/mine_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "mine_test_support.h"

namespace qs {
namespace {

using mine_test::Block;

/// An opening block and three recurring ones, each filled with one type so that a row tells which block it came from.
MineStreamSettings ThreeBlocks() {
    return {.sources = {Block(std::vector<std::string>(6, "......")), Block({"######", "######"}),
                        Block({"cccccc", "cccccc"}), Block({"gggggg", "gggggg"})}};
}

TEST(SubtractiveRandom, DependsOnTheSeedsMagnitudeOnly) {
    for (const auto [a, b] : {std::pair{12345, -12345}, {-2147483647 - 1, 2147483647}}) {
        SubtractiveRandom first(a), second(b);
        for (int i = 0; i < 100; ++i) EXPECT_EQ(first.Sample(), second.Sample());
    }
    SubtractiveRandom random(0);
    for (int i = 0; i < 1000; ++i) {
        const double u = random.NextDouble();
        EXPECT_TRUE(u >= 0 && u < 1) << u;
    }
}

TEST(SortCycleKeys, SortsEveryLengthAndSettlesTiesByTheFixedRules) {
    const auto sorted = [](std::vector<float> keys) {
        std::vector<CycleKey> pairs;
        for (const float key : keys) pairs.push_back({key, static_cast<int>(pairs.size())});
        SortCycleKeys(pairs);
        std::vector<int> order;
        for (const CycleKey& pair : pairs) order.push_back(pair.position);
        return order;
    };
    // Three keys: the compare-and-swap network turns two equal keys around.
    EXPECT_EQ(sorted({1, 1, 0}), (std::vector{2, 1, 0}));
    // Four to sixteen keep equal keys in the order they were drawn.
    EXPECT_EQ(sorted({1, 0, 1, 0, 1}), (std::vector{1, 3, 0, 2, 4}));
    EXPECT_EQ(sorted(std::vector<float>(16, 2.0f)), [] {
        std::vector<int> drawn(16);
        std::iota(drawn.begin(), drawn.end(), 0);
        return drawn;
    }());

    // Longer runs, with many ties, come out ascending and hold every position once.
    SubtractiveRandom random(7);
    for (const int length : {2, 3, 17, 40, 257, 2000}) {
        std::vector<float> keys;
        for (int i = 0; i < length; ++i) keys.push_back(static_cast<float>(random.Sample() % 9));
        const std::vector<int> order = sorted(keys);
        ASSERT_EQ(order.size(), keys.size());
        for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LE(keys[order[i - 1]], keys[order[i]]) << length;
        EXPECT_TRUE(std::ranges::is_permutation(order, [&] {
            std::vector<int> all(keys.size());
            std::iota(all.begin(), all.end(), 0);
            return all;
        }()));
    }
}

TEST(MineStream, CyclesFollowTheSeedAndNeverOpenWithTheBlockThatClosedTheOneBefore) {
    MineStream stream(ThreeBlocks());
    stream.Init();
    EXPECT_EQ(stream.BuildWeightedShuffleOrderForCycle_NoCrossCheck(1), (std::vector{0, 1, 2}));
    // The cycle seed's product wraps from cycle 14 on.
    const std::map<int, std::vector<int>> expected = {{0, {2, 1, 0}}, {1, {1, 0, 2}},  {2, {1, 2, 0}}, {4, {2, 1, 0}},
                                                      {5, {1, 2, 0}}, {14, {2, 0, 1}}, {15, {0, 1, 2}}};
    for (const auto& [cycle, order] : expected)
        EXPECT_EQ(stream.BuildWeightedShuffleOrderForCycle(cycle), order) << cycle;

    // Rows 0 to 5 open the stream, so window row 2 is the first row of cycle 0, whose first block is the gem block.
    EXPECT_EQ(stream.GetCell(2, 0)->type, GridType::Gem);
    EXPECT_EQ(stream.GetCell(4, 5)->type, GridType::Coal);
    EXPECT_EQ(stream.GetCell(6, 5)->type, GridType::SingleBlock);
    EXPECT_EQ(stream.GetCell(8, 0)->type, GridType::Coal);  // cycle 1 begins with its second position
    EXPECT_EQ(stream.GetCell(18, 0), nullptr);
    EXPECT_EQ(stream.GetCell(0, -1), nullptr);
}

TEST(MineStream, WeightsBelowTwoCountAsOneAndHeavierBlocksComeFirstMoreOften) {
    MineStreamSettings settings = ThreeBlocks();
    settings.sourceWeights = {0, 0, 1, -5};
    MineStream plain(ThreeBlocks()), light(settings);
    settings.sourceWeights = {1, 1, 1, 50};
    MineStream heavy(settings);
    int heavyFirst = 0;
    for (MineStream* stream : {&plain, &light, &heavy}) stream->Init();
    for (int cycle = 0; cycle < 40; ++cycle) {
        EXPECT_EQ(plain.BuildWeightedShuffleOrderForCycle(cycle), light.BuildWeightedShuffleOrderForCycle(cycle));
        heavyFirst += heavy.BuildWeightedShuffleOrderForCycle_NoCrossCheck(cycle).front() == 2;
    }
    EXPECT_GT(heavyFirst, 35);
    EXPECT_EQ(heavy.GetWeightSafe(3), 50);
    EXPECT_EQ(heavy.GetWeightSafe(4), 1);
}

TEST(MineStream, MissingAndNarrowBlocksReadSafely) {
    MineStream stream({.loopStream = false, .sources = {Block({}), Block({"#c..", "##g."})}});
    stream.Init();
    // No opening rows: the window's top is stream row 4, past the single cycle of two rows.
    EXPECT_EQ(stream.GetCell(0, 0), &EmptyCell());
    EXPECT_EQ(stream.ReadFromSO(1, 1, 5).type, GridType::Empty);  // columns past the block repeat its last
    EXPECT_EQ(stream.ReadFromSO(1, 1, 2).type, GridType::Gem);
    EXPECT_EQ(stream.ReadFromSO(7, 0, 0), EmptyCell());
    EXPECT_THROW(Block({"#c", "#"}), JsonError);
    EXPECT_THROW(Block({"#?"}), JsonError);
}

TEST(MineStream, EditsHitOnceAndMoveWithTheirRows) {
    MineStream stream(ThreeBlocks());
    stream.Init();
    std::vector<std::pair<int, int>> changed;
    int shifts = 0;
    stream.onCellChanged = [&](int r, int c, const GridCellData*) { changed.emplace_back(r, c); };
    stream.onShiftPerformed = [&] { ++shifts; };

    GridCellData hard{.type = GridType::DoubleBlock, .hitPoints = 2};
    stream.SetOverlayCell(5, 1, &hard);
    stream.DamageCellAt(5, 1, 0);
    EXPECT_EQ(*stream.GetCell(5, 1), (GridCellData{.type = GridType::DoubleBlock, .hitPoints = 1}));
    stream.DamageCellAt(5, 1, 5);
    EXPECT_EQ(*stream.GetCell(5, 1), (GridCellData{.type = GridType::Empty, .hitPoints = 0, .destroyed = true}));
    EXPECT_EQ(stream.GetCell(5, 1, false)->type, GridType::Coal);
    EXPECT_EQ(changed.size(), 3u);

    stream.ShiftUpRows(2);
    EXPECT_EQ(stream.BaseStreamRow(), 6);
    EXPECT_TRUE(stream.GetCell(3, 1)->destroyed);
    EXPECT_FALSE(stream.GetCell(5, 1)->destroyed);

    // Emptying a cell of the top row moves the window on.
    stream.DamageCellAt(0, 0, 1);
    EXPECT_EQ(stream.BaseStreamRow(), 7);
    EXPECT_TRUE(stream.GetCell(2, 1)->destroyed);
    stream.ShiftUpRows(18);
    EXPECT_EQ(shifts, 3);
    for (int r = 0; r < 18; ++r) EXPECT_EQ(stream.GetCell(r, 1), stream.GetCell(r, 1, false)) << r;
    stream.ShiftUpRows(0);
    EXPECT_EQ(shifts, 3);
}

}  // namespace
}  // namespace qs
