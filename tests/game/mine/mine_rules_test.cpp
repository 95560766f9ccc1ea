/*
 * Pins down what a destroyed cell pays, how many tokens a burst shows, which cells a tool strikes
 * or why it refuses, and the texts and daily free claim. Cells are (row, column) in a window of 18
 * rows by 6 columns, with rows 5 to 12 visible. The Tools fixture adds a stream and a seeded
 * reachability, because PlanToolUse weighs the tapped cell against both.
 */
#include "game/mine/mine_rules.h"

#include <gtest/gtest.h>

#include "game/mine/mine_offer_rules.h"
#include "mine_test_support.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using mine_test::Window;

using MineRewards = EngineTest;

TEST_F(MineRewards, DestroyedCellsPayByKindAndCountOnlyOre) {
    DestroyedCountsState counts;
    for (int i = 0; i < 50; ++i) {
        const int coal = RollCellReward(ToManagerType(GridType::Coal), counts);
        EXPECT_TRUE(coal >= 1 && coal <= 3) << coal;
        const int pickaxes = RollCellReward(ToManagerType(GridType::Axe), counts);
        EXPECT_TRUE(pickaxes >= 1 && pickaxes <= 3) << pickaxes;
    }
    // Coal goes up by one per call, whatever the call paid, and pickaxes leave no trace in the
    // counts.
    EXPECT_EQ(counts, (DestroyedCountsState{.coal = 50}));
    EXPECT_EQ(RollCellReward(ToManagerType(GridType::Dynamite), counts), 1);
    EXPECT_EQ(RollCellReward(ToManagerType(GridType::Drill), counts), 1);
    EXPECT_EQ(RollCellReward(ToManagerType(GridType::Treasure), counts), 0);
    EXPECT_EQ(RollCellReward(ToManagerType(GridType::SingleBlock), counts), 0);
}

TEST(MineRules, BurstsShowAtMostTheirRangeOfTokens) {
    const CurrencyBurstSettings plain;
    const auto coal = ResolveBurstKind(GridType::Coal, plain);
    ASSERT_TRUE(coal);
    EXPECT_EQ(BurstTokenCount(3, *coal, plain), 3);
    EXPECT_EQ(BurstTokenCount(30, *coal, plain), 10);
    EXPECT_FALSE(ResolveBurstKind(GridType::Treasure, plain));

    const CurrencyBurstSettings ruled{
        .dropRules = {{GridType::Coal, TokenKind::Gem, {0, 0}}, {GridType::Treasure, TokenKind::Ruby, {2, 1}}}};
    const auto single = ResolveBurstKind(GridType::Coal, ruled);
    EXPECT_EQ(single->kind, TokenKind::Gem);
    // The rule's range {0, 0} is lifted to one token, so an amount of 7 still shows 1.
    EXPECT_EQ(BurstTokenCount(7, *single, ruled), 1);
    // A range that ends below its start is raised to the start: {2, 1} gives a max of 2.
    EXPECT_EQ(ResolveBurstKind(GridType::Treasure, ruled)->max, 2);
    // The overall cap wins over the minimum of one token.
    EXPECT_EQ(BurstTokenCount(7, *single, {.maxVisualPerBurst = 0}), 0);
}

TEST(MineRules, PatternsStayInTheWindowAndTheDrillStrikesFromTheLastVisibleRow) {
    const ToolPattern area{{{-1, -1}, {-1, 0}, {0, 0}, {1, 1}}};
    // Offsets are added to the tapped cell; at (0, 0) those with row -1 fall outside and are
    // dropped, not clamped to the edge.
    EXPECT_EQ(BuildCellsForTool(ToolKind::Dynamite, area, 0, 0, 18, 6), (std::vector<CellPos>{{0, 0}, {1, 1}}));
    EXPECT_EQ(BuildCellsForTool(ToolKind::Pickaxe, {}, 7, 5, 18, 6), (std::vector<CellPos>{{7, 5}}));
    EXPECT_TRUE(BuildCellsForTool(ToolKind::Pickaxe, {}, 7, 6, 18, 6).empty());
    const ToolPattern column{{{-1, 0}, {0, 0}}};
    // Only the column of the tap counts here: offsets start from row 12, so -1 and 0 give rows 11
    // and 12.
    EXPECT_EQ(BuildCellsForTool(ToolKind::Drill, column, 6, 2, 18, 6), (std::vector<CellPos>{{11, 2}, {12, 2}}));
}

struct Tools : testing::Test {
    // Window rows 5 to 12 are visible; row 6 is dug at columns 1 and 2, beside a treasure and a hard stone.
    Tools() : stream(Window({"######", "######", "######", "######", "######", "######", "$..H##", "$#####"})) {
        stream.Init();
        reach.Init(&stream);
        // The flood from here covers (6, 1) and (6, 2), which makes (6, 0) and (6, 3) its borders.
        reach.SetSeed(6, 1);
    }
    ToolPlan Plan(ToolKind kind, int row, int col, const ToolPattern& pattern = {}) {
        return PlanToolUse(kind, pattern, row, col, stream, &reach);
    }
    MineStream stream;
    MineSeedReachability reach;
};

TEST_F(Tools, APickaxeHitsOnlyTheRockBesideTheDugAreaAndSaysWhyNot) {
    EXPECT_EQ(Plan(ToolKind::Pickaxe, 6, 3).outcome, ToolOutcome::Act);
    EXPECT_EQ(Plan(ToolKind::Pickaxe, 6, 1).outcome, ToolOutcome::BlankCells);
    EXPECT_EQ(Plan(ToolKind::Pickaxe, 9, 4).outcome, ToolOutcome::DarkSpaces);
    EXPECT_EQ(ToolRefusalText(ToolOutcome::DarkSpaces), "Cannot use on dark spaces!");
    // The treasure cell above, (6, 0), borders the dug area, but (7, 0) itself does not, and the
    // pickaxe goes by the tapped cell.
    EXPECT_EQ(Plan(ToolKind::Pickaxe, 7, 0).outcome, ToolOutcome::Nothing) << "a treasure out of reach is quiet";
    EXPECT_EQ(Plan(ToolKind::Pickaxe, 6, 0).outcome, ToolOutcome::Act) << "a bordering treasure takes the pickaxe";
    EXPECT_EQ(Plan(ToolKind::Pickaxe, 4, 3).outcome, ToolOutcome::Nothing) << "above the visible rows";
}

TEST_F(Tools, DynamiteAndTheDrillIgnoreReachButSpareTreasure) {
    EXPECT_EQ(Plan(ToolKind::Dynamite, 10, 4).outcome, ToolOutcome::Act);
    EXPECT_EQ(Plan(ToolKind::Dynamite, 6, 0).outcome, ToolOutcome::Nothing);
    // The tap must fall on a visible row, though targets need not: a tap on row 13 does nothing,
    // while row 4 is struck below.
    EXPECT_EQ(Plan(ToolKind::Dynamite, 13, 4).outcome, ToolOutcome::Nothing);
    const ToolPlan around = Plan(ToolKind::Dynamite, 5, 4, {{{-1, 0}, {0, 0}}});
    EXPECT_EQ(around.targets, (std::vector<CellPos>{{4, 4}, {5, 4}})) << "dynamite reaches past the visible rows";
    // Counted from row 12, the offsets -7, -6 and 0 give rows 5, 6 and 12; the dug (6, 1) stays
    // among the targets.
    const ToolPlan drill = Plan(ToolKind::Drill, 5, 1, {{{-7, 0}, {-6, 0}, {0, 0}}});
    EXPECT_EQ(drill.targets, (std::vector<CellPos>{{5, 1}, {6, 1}, {12, 1}}));
    EXPECT_EQ(drill.outcome, ToolOutcome::Act);
}

TEST(MineRules, Texts) {
    // Progress starts over after every 100, but a full hundred reads 100 and not 0: 237 gives 37,
    // 300 gives 100.
    for (const auto& [depth, percent] : {std::pair{4, 4}, {100, 100}, {101, 1}, {237, 37}, {300, 100}, {0, 0}, {-5, 0}})
        EXPECT_EQ(FundProgress(depth), percent) << depth;
    EXPECT_EQ(DepthText(4), "4m");
    EXPECT_EQ(LockedText(7), "Unlocks at:\nTimeline 2, Era 3");
    // A zero amount drops its icon along with the number, and each amount shown ends in a space.
    EXPECT_EQ(TreasureBundleText({5, 0, 2}), "<sprite=24>5 <sprite=9>2 ");
    EXPECT_EQ(TreasureBundleText({0, 3, 0}), "<sprite=25>3 ");
    EXPECT_EQ(TreasureBundleText({}), "");
}

// The window shows rows 5 to 12.
TEST(MineRules, TheRowsOfATreasureThatTheWindowShows) {
    struct Case {
        int rMin, rMax;
        int count;
        // One hidden row shifts by half a row, positive when it is above and negative when below.
        // A treasure wholly outside keeps its full count and an offset of 0.
        float offset;
    };
    const Case cases[] = {
        {7, 8, 2, 0},       // within
        {5, 6, 2, 0},       // on the top row
        {11, 12, 2, 0},     // on the bottom row
        {12, 13, 1, -0.5},  // half below
        {4, 5, 1, 0.5},     // half above
        {11, 13, 2, -0.5},  // a taller one, its last row below
        {13, 14, 2, 0},     // wholly below: not seen
        {3, 4, 2, 0},       // wholly above
    };
    for (const Case& each : cases) {
        const ShownRows shown = ShownRowsOf(each.rMin, each.rMax, 5, 12);
        EXPECT_EQ(shown.count, each.count) << each.rMin << " to " << each.rMax;
        EXPECT_EQ(shown.offset, each.offset) << each.rMin << " to " << each.rMax;
    }
}

TEST(MineOffers, OneFreeClaimADayThenAdvertsThenTheCountdown) {
    FreePickaxeQuota quota{{.lastResetDate = "2026-03-10", .quota = 0}};
    EXPECT_FALSE(quota.ResetIfNewDay("2026-03-10"));
    EXPECT_EQ(quota.quota, 0);
    EXPECT_TRUE(quota.ResetIfNewDay("2026-03-11"));
    EXPECT_EQ(quota.quota, 1);
    // The previous day's claim is still unused here, so a reset that added to the quota would
    // reach 2.
    quota.ResetIfNewDay("2026-03-12");
    EXPECT_EQ(quota.quota, 1) << "claims do not add up";
    EXPECT_EQ(FreeClaimButtonFor(1, 0), FreeClaimButton::Free);
    EXPECT_EQ(FreeClaimButtonFor(0, 2), FreeClaimButton::Advert);
    EXPECT_EQ(FreeClaimButtonFor(0, 0), FreeClaimButton::Countdown);
    EXPECT_EQ(PackOf({}, PickaxeOfferType::MediumPack).pickaxes, 240);
}

}  // namespace
}  // namespace qs
