/*
 * Checks the fund rules twice over: first on small funds built here, then on the tables the game
 * ships with. The built funds cover how a stored record is settled, which rewards can be claimed,
 * which tabs are shown and how the paid rewards add up. The last test walks through all real funds
 * and holds them to what the rules rely on, such as rising unlock values and numbers without gaps,
 * so a bad edit of the data fails here.
 */
#include <set>

#include "engine/base/assets.h"
#include "engine/base/math.h"
#include "game/run/levels/chapter_data.h"
#include "game/shop/funds/fund_rules.h"
#include "support/engine_test.h"

namespace qs {
namespace {

// The free reward is always 10 gems, and the paid one is 50 gems unless a test gives its own.
RowRewardsData Row(int unlock, std::vector<RewardData> paid = {{RewardType::Gem, 50}}) {
    return {unlock, {RewardType::Gem, 10}, std::move(paid)};
}

FundData Fund(FundType type, int number, std::vector<RowRewardsData> rows, int era = 0) {
    return {.fundName = "Mine Fund",
            .fundUnlockEraIndex = era,
            .fundType = type,
            .fundNumber = number,
            .fundRewardsData = {std::move(rows)}};
}

class FundRules : public EngineTest {
protected:
    // Three rows, opened at 1, 5 and 9. The middle one pays two rewards, which sets counting cells
    // apart from counting rows.
    FundData fund = Fund(FundType::Mine, 2, {Row(1), Row(5, {{RewardType::Coal, 3}, {RewardType::Gem, 7}}), Row(9)});
};

TEST_F(FundRules, ARecordIsKeyedByNameAndNumberAndSettlesFromWhatIsStored) {
    // The number is part of the key, so funds that share a name keep separate records.
    EXPECT_EQ(fund.GetFundSaveKey(), "Mine Fund_2SaveData");
    struct Case {
        std::optional<std::string> stored;
        std::string freeFlags, paidFlags;
        bool purchased;
    };
    // The fund has three rows, so a usable record has three flags on each track. Missing, empty
    // and broken-off records all settle to a fresh one.
    const Case cases[] = {
        {std::nullopt, "000", "000", false},
        {"", "000", "000", false},
        {R"({"freeFlags":"101","paidFlags":"100","isFundPurchased":true})", "101", "100", true},
        // The table changed its row count: the claims go, the paid track stays.
        {R"({"freeFlags":"1","paidFlags":"1111","isFundPurchased":true})", "000", "000", true},
        {R"({"freeFlags":"1","paidFl)", "000", "000", false},
    };
    for (const Case& c : cases) {
        const FundSaveData save = SettleFundSave(fund, c.stored);
        EXPECT_EQ(save.freeFlags, c.freeFlags) << c.stored.value_or("(absent)");
        EXPECT_EQ(save.paidFlags, c.paidFlags) << c.stored.value_or("(absent)");
        EXPECT_EQ(save.isFundPurchased, c.purchased) << c.stored.value_or("(absent)");
    }
}

TEST_F(FundRules, OnlyReachedRowsCountAndPaidCellsOnlyOnceTakenOrAskedFor) {
    FundSaveData save = NewFundSave(fund.RowCount());
    // Even with the paid cells asked for, nothing counts before the first row is reached.
    EXPECT_EQ(ClaimableRewardCountInAFund(fund, save, 0, true), 0);
    EXPECT_EQ(ClaimableRewardCountInAFund(fund, save, 5, false), 2);
    // Two free rewards, plus one paid in the first row and two in the second, make 5.
    EXPECT_EQ(ClaimableRewardCountInAFund(fund, save, 5, true), 5);
    save.freeFlags = "100";
    save.paidFlags = "010";
    save.isFundPurchased = true;
    // Open are the free rewards of rows two and three and the single paid ones of rows one and
    // three. The one claimed flag of the middle row covers both its paid rewards.
    EXPECT_EQ(ClaimableRewardCountInAFund(fund, save, 9, false), 1 + 1 + 1 + 1);
}

TEST_F(FundRules, ALaterFundIsOfferedOnceTheLevelReachesTheLastRowOfTheOneBefore) {
    // The funds are listed out of order on purpose of the check: the fund before is found by its
    // number, not by its place in the list.
    const std::vector<FundData> funds = {Fund(FundType::Prestige, 1, {Row(11), Row(20)}),
                                         Fund(FundType::Prestige, 0, {Row(1), Row(10)}),
                                         Fund(FundType::Prestige, 2, {}), Fund(FundType::Prestige, 3, {Row(40)})};
    // With no fund, or with number 0, there is nothing to complete first.
    EXPECT_TRUE(HasPreviousFundCompleted(funds, nullptr, 0));
    EXPECT_TRUE(HasPreviousFundCompleted(funds, &funds[1], 0));
    // Fund 0 ends with the row at 10, so level 9 is one short and level 10 is enough.
    EXPECT_FALSE(HasPreviousFundCompleted(funds, &funds[0], 9));
    EXPECT_TRUE(HasPreviousFundCompleted(funds, &funds[0], 10));
    // The one before has no rows.
    EXPECT_FALSE(HasPreviousFundCompleted(funds, &funds[3], 99));

    const auto numbers = [&](const FundData& shown, int level) {
        std::vector<int> found;
        for (const FundData* tab : NumberTabFunds(funds, shown, level)) found.push_back(tab->fundNumber);
        return found;
    };
    EXPECT_EQ(numbers(funds[1], 9), (std::vector{0}));
    // Level 20 reaches the last row of fund 1, which opens fund 2 even though that has no rows.
    // Fund 3 stays hidden, and the tabs come sorted by number.
    EXPECT_EQ(numbers(funds[1], 20), (std::vector{0, 1, 2}));
    // The shown fund keeps its tab.
    EXPECT_EQ(numbers(funds[3], 9), (std::vector{0, 3}));
}

TEST_F(FundRules, TypeTabsFollowTheErasOutsideARaceAndShowOnlyTheRaceInOne) {
    // Number 0 decides when a type appears: the second Prestige fund would allow era 0, yet the
    // tab waits for the first one's era 2.
    const std::vector<FundData> funds = {Fund(FundType::Prestige, 0, {Row(1)}, 2), Fund(FundType::Mine, 0, {Row(1)}, 7),
                                         Fund(FundType::Race, 0, {Row(1)}, 99),
                                         Fund(FundType::Prestige, 1, {Row(2)}, 0)};
    const auto types = [&](int era, bool race) {
        std::vector<FundType> found;
        for (const FundData* tab : TypeTabFunds(funds, era, race)) found.push_back(tab->fundType);
        return found;
    };
    EXPECT_EQ(types(1, false), std::vector<FundType>{});
    EXPECT_EQ(types(2, false), (std::vector{FundType::Prestige}));
    EXPECT_EQ(types(30, false), (std::vector{FundType::Prestige, FundType::Mine}));
    // In a race the era is not asked: the race fund appears in era 0 although it is set to 99.
    EXPECT_EQ(types(0, true), (std::vector{FundType::Race}));
    EXPECT_EQ(TypeTabFunds(funds, 2, false).front()->fundNumber, 0);
}

TEST_F(FundRules, PaidTotalsKeepTheOrderInWhichTheirTypesFirstAppear) {
    using Totals = std::vector<std::pair<RewardType, int>>;
    // Gems come first because the first row pays them: 50 + 7 + 50 makes 107. The coal of the
    // middle row follows.
    EXPECT_EQ(TotalPaidRewards(fund), (Totals{{RewardType::Gem, 107}, {RewardType::Coal, 3}}));
    EXPECT_TRUE(FundPaysReward(RewardType::EventTicket));
    EXPECT_FALSE(FundPaysReward(RewardType::Horseshoe));
    EXPECT_FALSE(FundPaysReward(RewardType::MountChestKey));
}

using FundTables = EngineTest;

TEST_F(FundTables, FundsFollowByNumberOnRisingValuesAndPayOnlyWhatTheirModeKeeps) {
    const auto& funds = AllFunds();
    const auto& eras = LoadAsset<std::vector<ChapterData>>("data/eras.json");
    std::set<std::pair<FundType, int>> seen;
    for (const FundData& fund : funds) {
        const std::string name = fmt::format("{} {}", fund.fundName, fund.fundNumber);
        // The insertion fails for a repeated pair of type and number, which would make a lookup by
        // number ambiguous.
        EXPECT_TRUE(seen.insert({fund.fundType, fund.fundNumber}).second) << name;
        // Stops the test at once, since the first and last rows are read further down.
        ASSERT_GT(fund.RowCount(), 0) << name;
        // A later fund carries on where the one before ends.
        if (fund.fundNumber > 0) {
            // Looking up the number just below also rules out gaps: with the check for number 0 at
            // the end, each type counts up from 0.
            const FundData* previous = FindFund(funds, fund.fundType, fund.fundNumber - 1);
            ASSERT_NE(previous, nullptr) << name;
            // Strictly greater, so a later fund never opens a row that the one before has already
            // covered.
            EXPECT_GT(fund.fundRewardsData.rowRewardsDatas.front().rowUnlockValue, previous->LastUnlockValue()) << name;
        }
        const auto& rows = fund.fundRewardsData.rowRewardsDatas;
        for (int r = 0; r < Count(rows); ++r) {
            if (r > 0) EXPECT_GT(rows[r].rowUnlockValue, rows[r - 1].rowUnlockValue) << name << " " << r;
            EXPECT_TRUE(rows[r].exclusivePaidRewards.empty()) << name;
            // The free reward joins a copy of the paid ones, so that both tracks meet the same
            // checks and the table stays as it is.
            std::vector<RewardData> rewards = rows[r].paidRewards;
            rewards.push_back(rows[r].freeReward);
            for (const RewardData& reward : rewards) {
                EXPECT_GT(reward.quantity, 0) << name << " " << r;
                EXPECT_TRUE(FundPaysReward(reward.rewardType)) << name << " " << r;
                // Only these outlive a race's cycle.
                if (fund.fundType == FundType::Race)
                    EXPECT_TRUE(reward.rewardType == RewardType::Gem || reward.rewardType == RewardType::EventTicket)
                        << name << " " << r;
            }
        }
        // The page has a box for each type of the paid totals.
        EXPECT_LE(Count(TotalPaidRewards(fund)), 4) << name;
        // Race funds never count for the badge of the normal game.
        if (fund.fundType == FundType::Race) EXPECT_GE(fund.fundUnlockEraIndex, Count(eras)) << name;
    }
    // Each of these types needs its number 0, the fund that opens without one before it.
    for (const FundType type : {FundType::Prestige, FundType::Raid, FundType::Mine, FundType::Tower, FundType::Race})
        EXPECT_TRUE(seen.contains({type, 0})) << static_cast<int>(type);
}

}  // namespace
}  // namespace qs
