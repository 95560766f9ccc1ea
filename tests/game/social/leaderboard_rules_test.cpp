/*
 * Calls the rules behind the race leaderboard directly with literal inputs: score packing, tier
 * lookup, board building, reward claims and the layout of the row list. Row and Entry build the
 * players that the board tests feed in. LeaderboardContent alone runs on the engine fixture,
 * because it checks the configured tiers rather than a config made in the test. Where a rule has
 * several cases they stand in a table, and a loop prints the failing case.
 */
#include "game/social/game/leaderboard_rules.h"

#include <array>
#include <tuple>

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace qs {
namespace {

using social::BoardPlayer;

// The defaults let a test name only what it compares. Passing {} for the id or the name gives a
// row where that value is absent, which is not the same as an empty string.
BoardPlayer Row(std::optional<std::string> id, int score, std::optional<std::string> name = "P",
                std::optional<std::string> country = {}) {
    BoardPlayer row;
    row.socialId = std::move(id);
    row.score = score;
    row.playerName = std::move(name);
    row.country = std::move(country);
    return row;
}

// The name serves as the social id too, so entries with different names count as different
// players.
LeaderboardPlayerEntry Entry(std::string name, int score, bool isTest = false, bool isLocal = false) {
    LeaderboardPlayerEntry entry;
    entry.boardPlayer = Row(name, score, name);
    entry.isTestPlayer = isTest;
    entry.isLocalPlayer = isLocal;
    return entry;
}

using LeaderboardContent = EngineTest;

TEST_F(LeaderboardContent, FollowsTheRaceWithATierForEachOfTheFirstThreeAndPaysIntoTheNormalProfile) {
    const LeaderboardConfig& config = LeaderboardConfigs().front();
    EXPECT_EQ(config.linkedRaceEventConfig.Get(), &TheRaceEventConfig());
    for (int rank = 1; rank <= 3; ++rank) {
        const LeaderboardRewardTier* tier = config.GetRewardForRank(rank);
        ASSERT_NE(tier, nullptr);
        // The smaller and the larger end are equal only when the tier covers a single rank, so
        // ranks 1 to 3 may not share a tier.
        EXPECT_EQ(std::min(tier->rankFrom, tier->rankTo), std::max(tier->rankFrom, tier->rankTo));
        EXPECT_EQ(tier->tierColor.a, 1);
    }
    for (const LeaderboardRewardTier& tier : config.rewardTiers) {
        EXPECT_TRUE(tier.HasGrantableRewards());
        // As many as a row of the board and of the race-end popup shows.
        EXPECT_LE(tier.rewards.size(), 3u);
        // Neither race currency may be a reward, whichever tier it stands in.
        for (const LeaderboardCurrencyReward& reward : tier.rewards) {
            EXPECT_NE(reward.currencyType, CurrencyType::RaceCoin);
            EXPECT_NE(reward.currencyType, CurrencyType::RaceEnergy);
        }
    }
    // RewardCurrencies names each currency once over all tiers, so this limits the variety in the
    // whole config, not in one tier.
    EXPECT_LE(config.RewardCurrencies().size(), 3u);
}

TEST(LeaderboardScore, PacksEraOverPrestigeOverAnvilAndClampsToAnInt) {
    using namespace LeaderboardScoreEncoder;
    // The first case is 3 * 1000000 + 12 * 1000 + 7 = 3012007. Negative parts count as 0, which
    // leaves only the anvil's 4. Weights of 0 act as 1, hence 2 + 3 + 4 = 9. Era 2148 would give
    // 2148000000, more than an int holds, so the score stops at 2147483647.
    const struct {
        RaceProgress progress;
        int era, prestige, anvil;
        int score;
    } cases[] = {
        {{3, 12, 7}, 1000000, 1000, 1, 3012007},
        {{-1, -5, 4}, 1000000, 1000, 1, 4},
        {{2, 3, 4}, 0, 0, 0, 9},
        {{2148, 0, 0}, 1000000, 1000, 1, 2147483647},
    };
    for (const auto& c : cases) {
        // The loop must take each case by reference, as the subtraction of addresses that yields
        // its index works only inside the array.
        EXPECT_EQ(EncodeScore(c.progress, c.era, c.prestige, c.anvil), c.score) << "case " << &c - cases;
    }
    // With no config the weights are 1000000, 1000 and 1.
    EXPECT_EQ(DecodeScore(3012007, nullptr), (RaceProgress{3, 12, 7}));
    EXPECT_EQ(DecodeScore(-5, nullptr), (RaceProgress{0, 0, 0}));
    // A score at the cap doesn't give back the progress behind it: era 2148 encodes to this number
    // and decodes as era 2147, prestige 483, anvil 647.
    EXPECT_EQ(DecodeScore(2147483647, nullptr), (RaceProgress{2147, 483, 647}));
    // Beyond its weight a part spills into the next.
    EXPECT_EQ(DecodeScore(EncodeScore({5, 1500, 0}, nullptr), nullptr), (RaceProgress{6, 500, 0}));

    const LeaderboardConfig config;
    // A part of at most 999 stays below one step of the part above it, while 1000 equals that step
    // and two different progresses could share a score.
    EXPECT_TRUE(HasStrictOrdering(&config, 999));
    EXPECT_FALSE(HasStrictOrdering(&config, 1000));
}

TEST(LeaderboardTiers, AreFoundInOrderByEitherEnd) {
    LeaderboardConfig config;
    // The second tier is written backwards and covers ranks 4 to 10. It overlaps the third, which
    // covers 2 to 6.
    config.rewardTiers = {{.rankFrom = 1, .rankTo = 1, .rewards = {{CurrencyType::Gems, 0}}},
                          {.rankFrom = 10, .rankTo = 4, .rewards = {{CurrencyType::Gems, 5}}},
                          {.rankFrom = 2, .rankTo = 6, .rewards = {{CurrencyType::Coins, 1}}}};
    EXPECT_EQ(config.TierIndexForRank(0), -1);
    EXPECT_EQ(config.TierIndexForRank(1), 0);
    EXPECT_EQ(config.TierIndexForRank(2), 2);
    // Ranks 4 to 6 lie in both the second and the third tier, and the one listed earlier wins.
    // Rank 2 above lies in the third alone.
    EXPECT_EQ(config.TierIndexForRank(4), 1);
    EXPECT_EQ(config.TierIndexForRank(10), 1);
    EXPECT_EQ(config.TierIndexForRank(11), -1);
    // A reward with an amount of 0 grants nothing, so a tier that holds only such rewards has none
    // to give.
    EXPECT_FALSE(config.rewardTiers[0].HasGrantableRewards());
    // Gems occur in two tiers but are listed once, and the order is that of first appearance.
    EXPECT_EQ(config.RewardCurrencies(), (std::vector{CurrencyType::Gems, CurrencyType::Coins}));
}

TEST(LeaderboardBoard, KeepsTheBestRowOfEachPlayerWhereTheFirstStood) {
    // Eight rows become four. The 700 of "a" takes the place of its 500, and of the three equal
    // rows of "b" the one with a country is kept. The row of "c" is left out for its negative
    // score. An absent id and an empty id remain as two separate rows.
    const auto rows =
        PrepareRankedRealBoardPlayers({Row("a", 500), Row("b", 600), Row({}, 1), Row("a", 700), Row("b", 600, {}),
                                       Row("b", 600, "Named", "DE"), Row("c", -1), Row("", 2)});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].score, 700);
    EXPECT_EQ(rows[1].country, "DE");
    EXPECT_EQ(rows[2].socialId, std::nullopt);
    EXPECT_EQ(rows[3].socialId, "");

    std::vector<BoardPlayer> board = {Row("x", 5)};
    IncludeLocalPlayer(board, Row("me", 0));
    // Two calls with the same id leave a single row with the higher score, not one row for each
    // call.
    IncludeLocalPlayer(board, Row("me", 9));
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[1].score, 9);
}

TEST(LeaderboardBoard, SortsByScoreThenRealRowsThenNamesIgnoringCase) {
    // Zed leads by score and the other three tie at 5. The test player goes last among them
    // although "filler" would sort before nothing but itself by name only after "Bob". A
    // comparison by character code would put "Bob" ahead of "alice", since capitals come first.
    std::vector entries = {Entry("Bob", 5), Entry("filler", 5, true), Entry("alice", 5), Entry("Zed", 9)};
    SortEntries(entries);
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.PlayerName());
    EXPECT_EQ(names, (std::vector<std::string>{"Zed", "alice", "Bob", "filler"}));
}

TEST(LeaderboardBoard, CutsTheLocalPlayersBucket) {
    std::vector<LeaderboardPlayerEntry> sorted;
    // Scores fall from 1000 to 881, so the list is already in order, and the local player stands
    // at index 110.
    for (int i = 0; i < 120; ++i) sorted.push_back(Entry(std::to_string(i), 1000 - i, false, i == 110));
    const auto bucket = CutBucket(sorted, 50);
    // Buckets of 50 start at 0, 50 and 100. Index 110 falls in the third, which has only the 20
    // entries from 100 to 119.
    ASSERT_EQ(bucket.size(), 20u);
    EXPECT_EQ(bucket.front().PlayerName(), "100");

    // A bucket size of 1 still yields two entries, so the player is not left alone on the board.
    EXPECT_EQ(CutBucket(sorted, 1).size(), 2u);
    // Without a local player there is no bucket to choose, and the whole list comes back.
    sorted[110].isLocalPlayer = false;
    EXPECT_EQ(CutBucket(sorted, 50).size(), 120u);
}

TEST(RaceRewardRecords, ReadBackOnlyThreeNumbersInRange) {
    EXPECT_EQ(RaceRewardRecord::Parse("42|17|0"), (RaceRewardRecord{42, 17, 0}));
    EXPECT_EQ((RaceRewardRecord{42, 17, 0}).Format(), "42|17|0");
    // The first number may use the full unsigned 32-bit range, up to 4294967295.
    EXPECT_EQ(RaceRewardRecord::Parse("4294967295|1|2"), (RaceRewardRecord{4294967295u, 1, 2}));
    // Refused are too few or too many fields, letters, negative numbers, a number too large for
    // its field, and a blank before a digit. One bad field rejects the whole record.
    for (const char* bad : {"", "42|17", "x|17|0", "42|17|0|1", "42|-1|0", "42|1|-2", "42|99999999999|0", "42| 1|0"}) {
        EXPECT_EQ(RaceRewardRecord::Parse(bad), std::nullopt) << bad;
    }
    // Both numbers go into the key, so claims that differ in either one don't share an entry.
    EXPECT_EQ(RewardClaimKey(42, 17), "Velmora.Race.Leaderboard.RewardClaimed.42.17");
}

TEST(RaceRewardClaims, PayOnceForAClaimThatWentOutAndEndUnpaidForAResultThatLapsed) {
    using enum RewardClaimStep;
    using Answer = RewardClaimAnswer;
    // An unlisted result without an answer shows why the stage matters: with nothing begun it is
    // kept, once listed it ends, and once sent it is paid. Taken pays at any stage, and Failed
    // keeps the claim for another try.
    const struct {
        Answer answer;
        bool listed;
        /// By the stage: none, listed, sent.
        std::array<RewardClaimStep, 3> steps;
    } cases[] = {
        // Unanswered: a listed result is claimed, again if a claim went out whose answer was lost.
        {Answer::None, true, {Claim, Claim, Claim}},
        {Answer::None, false, {Keep, End, Pay}},
        {Answer::Taken, true, {Pay, Pay, Pay}},
        {Answer::Taken, false, {Pay, Pay, Pay}},
        // Gone after an earlier claim went out: the server took that one.
        {Answer::Gone, true, {End, End, Pay}},
        {Answer::Gone, false, {End, End, Pay}},
        {Answer::Failed, true, {Keep, Keep, Keep}},
        {Answer::Failed, false, {Keep, Keep, Keep}},
    };
    for (const auto& [answer, listed, steps] : cases) {
        for (const RewardClaimStage stage :
             {RewardClaimStage::None, RewardClaimStage::Listed, RewardClaimStage::Sent}) {
            // The value of the stage is the index into steps, so None, Listed and Sent must stay
            // 0, 1 and 2 in that order.
            EXPECT_EQ(ClaimStepFor(stage, listed, answer), steps.at(static_cast<std::size_t>(stage)))
                << static_cast<int>(answer) << " listed " << listed << " stage " << static_cast<int>(stage);
        }
    }
}

TEST(ProfilePictures, ReadAvatarThenFrameAndZeroForTheUnreadable) {
    // The two halves are read separately: "abc-1" loses its avatar but keeps frame 1, and "12-"
    // keeps avatar 12 with frame 0. Anything after a second dash is ignored.
    const struct {
        std::optional<std::string> text;
        ProfilePicture picture;
    } cases[] = {
        {std::nullopt, {0, 0}}, {"", {0, 0}},     {"  ", {0, 0}},    {"3-1", {3, 1}},
        {"abc-1", {0, 1}},      {"12-", {12, 0}}, {"2-1-7", {2, 1}}, {"7", {7, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(ProfilePicture::Parse(c.text), c.picture) << c.text.value_or("(none)");
    EXPECT_EQ((ProfilePicture{4, 1}).Format(), "4-1");
}

TEST(LeaderboardList, KeepsRowObjectsForTheViewAndThreeBeyondEachEdge) {
    // 1000 rows of 104 in a view 800 high.
    EXPECT_EQ(VisibleRowRange(800, 0, 104, 3, 1000), (VisibleRows{0, 11}));
    // The top edge is at 52050 / 104 = 500.5, so row 500 less three gives 497. The bottom edge is
    // at 52850 / 104 = 508.2, rounded up to 509, and three more give 512.
    EXPECT_EQ(VisibleRowRange(800, 104 * 500 + 50, 104, 3, 1000), (VisibleRows{497, 512}));
    // The end is held at 999, the last index, as the range includes both its ends.
    EXPECT_EQ(VisibleRowRange(800, 104 * 995, 104, 3, 1000), (VisibleRows{992, 999}));
    // An inclusive range from 0 to 0 would mean one row, so an empty list needs the default value,
    // which contains no index.
    EXPECT_EQ(VisibleRowRange(800, 0, 104, 3, 0), VisibleRows{});
    EXPECT_FALSE(VisibleRows{}.Contains(0));
}

TEST(LeaderboardList, PinsThePlayersRowToTheEdgeThatItLeftBy) {
    // The player at rank 250 in a view 800 high: at the bottom, then over the row, then at the top.
    EXPECT_EQ(PinnedRowOffset(249, 104, 0, 800, 125), 675);
    // The arguments are row index, row height, scroll offset, view height and height of the pinned
    // row. Here the row's own place is 249 * 104 less the scroll, which is 300 and inside the
    // view. The case above stops at 800 - 125 = 675.
    EXPECT_EQ(PinnedRowOffset(249, 104, 104 * 249 - 300, 800, 125), 300);
    EXPECT_EQ(PinnedRowOffset(249, 104, 104 * 260, 800, 125), 0);
    // The view is lower than the pinned row, and 100 - 125 would be negative, so the offset stays
    // at 0.
    EXPECT_EQ(PinnedRowOffset(0, 104, 0, 100, 125), 0);
}

TEST(LeaderboardList, ColoursTheFirstThreeThenThePlayerThenTheRest) {
    // Each case holds rank, local player, number of colours and expected index. The first three
    // ranks keep their colour even for the local player. With only 3 colours index 4 drops to the
    // last one, 2, and with none the result is -1. Rank 0 is coloured like the rest.
    const std::vector<std::tuple<int, bool, int, int>> cases = {
        {1, false, 5, 0}, {2, false, 5, 1}, {3, true, 5, 2},   {7, true, 5, 3},
        {7, false, 5, 4}, {7, false, 3, 2}, {1, false, 0, -1}, {0, false, 5, 4},
    };
    for (const auto& [rank, isLocal, colors, expected] : cases) {
        EXPECT_EQ(RankColorIndex(rank, isLocal, colors), expected) << rank << " " << isLocal << " " << colors;
    }
    // Era and anvil are counted from zero but shown from one, while prestige is shown as it is.
    EXPECT_EQ(ProgressionText(20, 3, 0), "Era 21\nPrestige 3\nAnvil 1");
    EXPECT_EQ(ShortSocialId("0123456789"), "0123456789");
    // A long id is cut to its first 12 characters before the dots.
    EXPECT_EQ(ShortSocialId("0123456789abcdefghij"), "0123456789ab...");
    EXPECT_EQ(ShortSocialId(std::nullopt), "");
}

}  // namespace
}  // namespace qs
