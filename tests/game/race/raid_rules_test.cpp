/*
 * Pins the reward and battle power rules of raids to worked numbers, calling the two functions
 * directly without launching a game. A table row names a raid, a difficulty counted from 0 and the
 * exact result expected. The trace puts raid and difficulty into a failure message, as the rows
 * share one expectation.
 */
#include "game/race/raids/raid_rules.h"

#include <gtest/gtest.h>

#include "engine/base/enum_names.h"

namespace qs {
namespace {

using enum CurrencyType;
using enum RaidType;

TEST(RaidRules, RewardsGrowWithTheDifficultyAndKeepTheirOrder) {
    const struct {
        RaidType raid;
        int difficulty;
        RaidRewards rewards;
    } cases[] = {
        {GiantHunt, 0, {{RareChestKey, 1}}},
        {GiantHunt, 2, {{EpicChestKey, 1}}},
        {GiantHunt, 16, {{EpicChestKey, 5}, {RareChestKey, 2}}},
        {BreakThrough, 0, {{Gems, 24}, {Energy, 1}}},
        {BreakThrough, 9, {{Gems, 60}, {Energy, 2}}},
        {Tower, 13, {{PetFood, 28}, {PetEgg, 1}}},
        {Tower, 15, {{PetFood, 32}, {PetEgg, 2}}},
        {Tower, 29, {{Candy, 500}}},
        {TimeTravel, 2, {{BronzeChest, 2}}},
        {TimeTravel, 15, {{SilverChest, 2}, {BronzeChest, 2}}},
        {TimeTravel, 16, {{GoldChest, 1}}},
        {TimeTravel, 29, {{GoldChest, 1}, {SilverChest, 2}}},
    };
    // The row is bound by copy, so that the badge can be added to its rewards while the table
    // stays const.
    for (auto [raid, difficulty, rewards] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(raid), difficulty));
        EXPECT_TRUE(RewardsOfRaid(raid, difficulty, false, 1) == rewards);
        // With the flag set, GiantHunt at 0 must pay one RareChestKey and one RaidBadge, while a
        // Tower row must come out unchanged.
        if (raid != Tower) rewards[RaidBadge] = 1;
        EXPECT_TRUE(RewardsOfRaid(raid, difficulty, true, 1) == rewards);
    }
    EXPECT_EQ(RewardsOfRaid(Tower, 14, true, 2).at(Candy), 500);
}

TEST(RaidRules, ADifficultyBelowZeroNeverTakesAnythingAway) {
    for (const RaidType raid : {GiantHunt, BreakThrough, Tower, TimeTravel}) {
        // The smallest int has no positive counterpart, so a rule that merely negated the
        // difficulty would overflow on it.
        for (const int difficulty : {-1, -2, -16, -31, std::numeric_limits<int>::min()}) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(raid), difficulty));
            for (const auto& [currency, amount] : RewardsOfRaid(raid, difficulty, false, 2)) EXPECT_GT(amount, 0);
        }
    }
    // An empty result would pass the loop above, so one case is pinned exactly.
    EXPECT_TRUE(RewardsOfRaid(Tower, -2, false, 1) == RaidRewards({{PetEgg, 1}}));
}

TEST(RaidRules, TheRecommendedBattlePowerRoundsHalfToEvenAndSaturates) {
    const struct {
        RaidType raid;
        int difficulty;
        int power;
    } cases[] = {{GiantHunt, 0, 10},          {GiantHunt, 3, 30},        {GiantHunt, 4, 114},
                 {BreakThrough, 1, 323},      {Tower, 10, 2057},         {TimeTravel, 0, 2609},
                 {TimeTravel, 100, 5888080},  {TimeTravel, 177, MaxInt}, {GiantHunt, 216, MaxInt},
                 {TimeTravel, MaxInt, MaxInt}};
    // TimeTravel gives 5888080 at difficulty 100 and must have stopped at MaxInt by 177, even when
    // the difficulty is MaxInt itself.
    for (const auto& [raid, difficulty, power] : cases) EXPECT_EQ(RecommendedBattlePower(raid, difficulty), power);
}

}  // namespace
}  // namespace qs
