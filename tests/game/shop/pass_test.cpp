/*
 * Tests the season pass's rules as functions over a save record and a content table, mostly
 * without a scene. A record is first settled against a date, which begins a season or a day and
 * repairs its lists; progress, claims and rerolls then change that same record. The fixture's
 * small table keeps every expected number easy to work out by hand. The last test turns to the
 * game's own data and checks that it meets what these rules need.
 */
#include <gtest/gtest.h>

#include "engine/base/assets.h"
#include "engine/base/random.h"
#include "game/core/config/config_row.h"
#include "game/heroes/collection/hero_data.h"
#include "game/shop/pass/pass_rules.h"
#include "support/engine_test.h"

namespace qs {
namespace {

// The text must be a date that parses, with or without a time, as the result is dereferenced
// unchecked.
DateTime At(const char* text) { return *DateTime::Parse(text); }

TEST(PassRules, ExperienceClimbsTheThresholds) {
    // Each threshold is the cost of one level and not a running total, so the levels are reached
    // at 100, 250 and 450.
    const std::vector<int> thresholds{100, 150, 200};
    // At 249, the first level takes 100 and leaves 149 of the 150 needed next; one more point
    // reaches level 2 with nothing left over. So remaining is what has been earned towards the
    // next level. Past the last threshold both remaining and needed are 0.
    const struct {
        int xp, level, remaining, needed;
    } cases[] = {{0, 0, 0, 100}, {249, 1, 149, 150}, {250, 2, 0, 200}, {260, 2, 10, 200}, {450, 3, 0, 0}};
    for (const auto& [xp, level, remaining, needed] : cases) {
        const PassLevel pass = LevelOf(thresholds, xp);
        EXPECT_EQ(pass.level, level) << xp;
        EXPECT_EQ(pass.remaining, remaining) << xp;
        EXPECT_EQ(pass.needed, needed) << xp;
    }
    // The price is what the next level still lacks: 260 leaves 10 of 200, so 190. At the top level
    // there is nothing to buy.
    EXPECT_EQ(LevelOf(thresholds, 260).NextLevelPrice(), 190);
    EXPECT_EQ(LevelOf(thresholds, 450).NextLevelPrice(), 0);
}

TEST(PassRules, SeasonsTurnWithTheServerMonthAndQuestsWithItsDay) {
    // An empty or unreadable date counts as a new month, so a fresh or damaged record begins a
    // season.
    EXPECT_TRUE(IsNewMonth("", At("2026-03-10")));
    EXPECT_TRUE(IsNewMonth("garbled", At("2026-03-10")));
    EXPECT_TRUE(IsNewMonth("2026-02-28", At("2026-03-10")));
    // The same month of another year is new as well, so the year must be compared along with the
    // month.
    EXPECT_TRUE(IsNewMonth("2025-03-10", At("2026-03-10")));
    EXPECT_FALSE(IsNewMonth("2026-03-01", At("2026-03-31 23:59:59")));
    EXPECT_FALSE(IsNewMonth("2026-03-01", At("2026-03-01 12:00:00")));
    EXPECT_TRUE(IsDayNew("2026-03-09", At("2026-03-10 00:00:00")));
    EXPECT_FALSE(IsDayNew("2026-03-10", At("2026-03-10 23:59:59")));
    // A clock set back begins neither, or the purchase of the season and the day's claims would go, and come back.
    EXPECT_FALSE(IsNewMonth("2026-03-10", At("2026-03-01 12:00:00")));
    EXPECT_FALSE(IsNewMonth("2026-03-01", At("2026-02-28 12:00:00")));
    // December is the greater month number but the earlier date, so comparing months without their
    // years would wrongly begin a season here.
    EXPECT_FALSE(IsNewMonth("2027-01-10", At("2026-12-10")));
    EXPECT_FALSE(IsDayNew("2026-03-10", At("2026-03-09 12:00:00")));
}

// A pass of three rows, each costing 100 experience, with free, paid and exclusive cells spread
// unevenly so that each track gives a different count. There are six daily quests for the four
// places of a day, which leaves two spare for a reroll.
class Pass : public EngineTest {
protected:
    Pass() {
        // Daily quests are drawn at random, so a fixed seed makes each run draw the same ones.
        Random::Seed(7);
        rewards.rowRewardsDatas = {
            {.freeReward = {RewardType::Gem, 10}, .paidRewards = {{RewardType::RareKey, 1}, {RewardType::Gem, 5}}},
            {.freeReward = {RewardType::Candy, 3}, .exclusivePaidRewards = {{RewardType::PetEgg, 2}}},
            {.freeReward = {RewardType::Gem, 20}, .paidRewards = {{RewardType::EpicKey, 1}}},
        };
        content.thresholds = {100, 100, 100};
        content.rewards = rewards;
        for (int i = 0; i < 6; ++i) content.dailyQuests.push_back({.questType = QuestType::CompleteLevels});
        // One ordinary quest, one for premium owners and one that counts for hero 2 alone; the
        // tests refer to them by these positions.
        content.seasonalQuests = {
            {.questType = QuestType::CompleteLevels, .neededProgressAmount = 3, .rewardAmount = 50},
            {.questType = QuestType::MergeItems, .isPremiumQuest = true},
            {.questType = QuestType::LevelUpHeroes, .isHeroRelatedQuest = true, .heroData = 2}};
    }

    // Works on its own copy of the record and returns the settled result. Passing no record gives
    // a fresh season, which is how most tests begin.
    BattlePassSaveData Settled(std::optional<BattlePassSaveData> record, const char* now) {
        SettleSeason(record, content, At(now));
        return *record;
    }

    FundRewardsData rewards;
    PassContent content;
};

TEST_F(Pass, ACleanSeasonDrawsFourDistinctQuestsAndSizesEveryList) {
    std::optional<BattlePassSaveData> record;
    EXPECT_EQ(SettleSeason(record, content, At("2026-03-10 08:00:00")), SeasonChange::NewSeason);
    EXPECT_EQ(record->lastResetDate, "2026-03-10");
    // One flag for each of the three rows, none claimed.
    EXPECT_EQ(record->freeFlags, "000");
    ASSERT_EQ(record->dailyQuestIndexes.size(), 4u);
    for (const int index : record->dailyQuestIndexes)
        EXPECT_EQ(std::ranges::count(record->dailyQuestIndexes, index), 1);
    EXPECT_EQ(record->seasonalQuestRewardsClaimed.size(), 3u);
    // Three quests cannot fill four distinct places, so the draw gives none at all instead of a
    // short or repeating list.
    EXPECT_TRUE(DrawDailyQuests(3).empty());
}

TEST_F(Pass, TheSameDayKeepsItsQuestsTheNextDrawsAfreshAndANewMonthWipesAll) {
    BattlePassSaveData save = Settled(std::nullopt, "2026-03-10 08:00:00");
    save.xpAmount = 250;
    save.isBattlePassPurchased = true;
    save.dailyQuestProgress = {1, 2, 3, 4};
    std::optional<BattlePassSaveData> record = save;
    // Later on the same day nothing is due, so the progress has to survive the call untouched.
    EXPECT_EQ(SettleSeason(record, content, At("2026-03-10 23:00:00")), SeasonChange::None);
    EXPECT_EQ(record->dailyQuestProgress, save.dailyQuestProgress);
    // One second past midnight is enough for a new day. The quests' progress goes back to 0, while
    // the experience and the purchase belong to the season and last until the month turns.
    EXPECT_EQ(SettleSeason(record, content, At("2026-03-11 00:00:01")), SeasonChange::NewDay);
    EXPECT_EQ(record->dailyQuestProgress, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(record->lastResetDate, "2026-03-11");
    EXPECT_EQ(record->xpAmount, 250);
    EXPECT_EQ(SettleSeason(record, content, At("2026-04-01 00:00:01")), SeasonChange::NewSeason);
    EXPECT_EQ(record->xpAmount, 0);
    EXPECT_FALSE(record->isBattlePassPurchased);
}

TEST_F(Pass, ShortListsArePaddedAndFlagsOfAnotherLengthForgotten) {
    BattlePassSaveData save = Settled(std::nullopt, "2026-03-10");
    // Two flags do not fit three rows, so they are dropped and not padded, whereas the paid flags
    // have the right length and are kept.
    save.freeFlags = "11";
    save.paidFlags = "100";
    save.dailyQuestProgress = {5};
    save.seasonalQuestProgress.clear();
    save.seasonalQuestRewardsClaimed.clear();
    // Settled on the same date again, so no new day or season hides the repair. The progress of 5
    // keeps its place and zeros fill the other three.
    save = Settled(save, "2026-03-10");
    EXPECT_EQ(save.freeFlags, "000");
    EXPECT_EQ(save.paidFlags, "100");
    EXPECT_EQ(save.dailyQuestProgress, (std::vector<int>{5, 0, 0, 0}));
    EXPECT_EQ(save.seasonalQuestRewardsClaimed, (std::vector<bool>{false, false, false}));
}

TEST_F(Pass, ClaimingTakesEveryReachedCellOfTheTracksOwned) {
    BattlePassSaveData save = Settled(std::nullopt, "2026-03-10");
    save.xpAmount = 200;
    // 200 experience reaches two rows. Neither track is owned yet, so the two free cells are all
    // there is, although the last argument asks for the exclusive track too.
    EXPECT_EQ(ClaimableRewardCount(save, content, true), 2);
    using enum RewardType;
    const auto given = ClaimAllClaimable(save, content, true);
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[1].rewardType, Candy);
    EXPECT_EQ(save.freeFlags, "110");
    EXPECT_TRUE(ClaimAllClaimable(save, content, true).empty());

    save.isBattlePassPurchased = true;
    save.isExclusivePassPurchased = true;
    // Count what is given, not cells: the first row's paid cell holds two rewards, and the
    // exclusive cell of the second row adds one more when the last argument is true.
    EXPECT_EQ(ClaimableRewardCount(save, content, false), 2);
    EXPECT_EQ(ClaimableRewardCount(save, content, true), 3);
    EXPECT_EQ(ClaimAllClaimable(save, content, true).size(), 3u);
    // The second row has no paid reward, so its flag stays 0 though the row is reached. The
    // exclusive track is the other way round.
    EXPECT_EQ(save.paidFlags, "100");
    EXPECT_EQ(save.exclusiveFlags, "010");
    EXPECT_EQ(ClaimableRewardCount(save, content, true), 0);
}

TEST_F(Pass, TotalsSumEachTypeInTheOrderMet) {
    // The free track is left out, or Candy would make a fifth entry. Row by row this gives RareKey
    // and Gem, then the exclusive PetEgg, then EpicKey.
    const auto both = TotalRewards(rewards, true, true);
    ASSERT_EQ(both.size(), 4u);
    EXPECT_EQ(both[0].rewardType, RewardType::RareKey);
    EXPECT_EQ(both[1].rewardType, RewardType::Gem);
    EXPECT_EQ(both[2].rewardType, RewardType::PetEgg);
    EXPECT_EQ(both[3].quantity, 1);
    // With the paid track off, PetEgg is the one reward left.
    EXPECT_EQ(TotalRewards(rewards, false, true).size(), 1u);
}

TEST_F(Pass, QuestsCountTheirEventsAndCompleteOnce) {
    BattlePassSaveData save = Settled(std::nullopt, "2026-03-10");
    const QuestSlot levels{QuestFrequency::Seosonal, 0};
    EXPECT_TRUE(ApplyProgress(save, content, QuestType::MergeItems, 0, {}).empty());
    // Two levels finish the four daily quests, while the seasonal one stands at 2 of 3 and is not
    // reported.
    EXPECT_EQ(ApplyProgress(save, content, QuestType::CompleteLevels, 2, {}).size(), 4u);
    // A quest is reported by the call that takes it to its goal: the third level does so here, and
    // the fourth reports nothing.
    const auto crossed = ApplyProgress(save, content, QuestType::CompleteLevels, 1, {});
    EXPECT_EQ(std::ranges::count(crossed, levels), 1);
    EXPECT_TRUE(ApplyProgress(save, content, QuestType::CompleteLevels, 1, {}).empty());
    // Progress is not capped at the goal: 2 + 1 + 1 makes 4, though 3 were needed.
    EXPECT_EQ(QuestProgress(save, levels), 4);

    const QuestSlot hero{QuestFrequency::Seosonal, 2};
    // The list names the heroes concerned. Hero 2 is missing from it, so the quest does not move
    // until the next call includes that hero.
    ApplyProgress(save, content, QuestType::LevelUpHeroes, 1, {0, 1});
    EXPECT_EQ(QuestProgress(save, hero), 0);
    ApplyProgress(save, content, QuestType::LevelUpHeroes, 1, {1, 2});
    EXPECT_EQ(QuestProgress(save, hero), 1);
}

TEST_F(Pass, APremiumQuestCompletesUnownedButPaysOnlyWithTheTrack) {
    BattlePassSaveData save = Settled(std::nullopt, "2026-03-10");
    ApplyProgress(save, content, QuestType::CompleteLevels, 3, {});
    ApplyProgress(save, content, QuestType::MergeItems, 1, {});
    const QuestSlot lastDaily{QuestFrequency::Daily, 3};
    const QuestSlot merges{QuestFrequency::Seosonal, 1};
    // The fourth daily place is for premium owners by its position, whatever quest was drawn into
    // it. It still completes without the track.
    EXPECT_EQ(StateOf(save, lastDaily, content.dailyQuests[0]), QuestState::Completed);
    EXPECT_EQ(ClaimQuest(save, merges, content.seasonalQuests[1]), 0);
    // Six quests are complete, four daily and two seasonal. The last daily and the merge quest are
    // locked, which leaves 4; buying the pass opens both.
    EXPECT_EQ(ClaimableQuestCount(save, content), 4);
    save.isBattlePassPurchased = true;
    EXPECT_EQ(ClaimableQuestCount(save, content), 6);
}

TEST_F(Pass, AQuestPaysItsExperienceOnce) {
    BattlePassSaveData save = Settled(std::nullopt, "2026-03-10");
    const QuestSlot levels{QuestFrequency::Seosonal, 0};
    ApplyProgress(save, content, QuestType::CompleteLevels, 3, {});
    // The claim returns the experience earned, and 0 when there is nothing to pay, so a second
    // claim is harmless to call.
    EXPECT_EQ(ClaimQuest(save, levels, content.seasonalQuests[0]), 50);
    EXPECT_EQ(ClaimQuest(save, levels, content.seasonalQuests[0]), 0);
    EXPECT_EQ(StateOf(save, levels, content.seasonalQuests[0]), QuestState::Claimed);
}

TEST_F(Pass, ARerollSwapsForAQuestNotOfTheDayOrNotAtAll) {
    BattlePassSaveData save = Settled(std::nullopt, "2026-03-10");
    // Progress is put on the place about to be rerolled, to show that the new quest does not
    // inherit it.
    save.dailyQuestProgress[1] = 9;
    const auto before = save.dailyQuestIndexes;
    ASSERT_TRUE(RerollDailyQuest(save, content, 1));
    // The replacement may be none of the four quests held before, the one given up included.
    EXPECT_EQ(std::ranges::count(before, save.dailyQuestIndexes[1]), 0);
    EXPECT_EQ(save.dailyQuestProgress[1], 0);

    // With four quests in the table all of them are already in the day, so no replacement exists.
    // The reroll must then report failure and leave the list as it was.
    content.dailyQuests.resize(4);
    save = Settled(std::nullopt, "2026-03-10");
    const auto only = save.dailyQuestIndexes;
    EXPECT_FALSE(RerollDailyQuest(save, content, 1));
    EXPECT_EQ(save.dailyQuestIndexes, only);
}

// An offer lays its totals out in two rows; a row of one box has nothing to divide.
// Unlike a fund, the pass pays the mounts' rewards and neither the mine's currencies nor event tickets.
TEST(PassRules, ThePassPaysTheMountsRewardsButNotTheMinesOrTheEvents) {
    using enum RewardType;
    for (const RewardType type : {Horseshoe, MountChestKey, Gem, Energy}) EXPECT_TRUE(PassPaysReward(type));
    for (const RewardType type : {Coal, Ruby, EventTicket}) EXPECT_FALSE(PassPaysReward(type));
}

TEST(PassRules, TotalsFillTwoRowsAndALoneBoxSitsInTheMiddle) {
    // Of five boxes, three go in the upper row, from -200 to 200 across the width of 400, and two
    // in the lower row at -100 and 100. An odd box goes to the upper row, so three boxes split
    // into two and one.
    const struct {
        int index, count;
        Vec2 at;
    } cases[] = {{0, 5, {-200, 0}}, {2, 5, {200, 0}},  {3, 5, {-100, -110}}, {4, 5, {100, -110}},
                 {0, 1, {0, 0}},    {1, 2, {0, -110}}, {2, 3, {0, -110}}};
    for (const auto& [index, count, at] : cases) {
        EXPECT_EQ(TotalsBoxPosition(index, count, 400), at) << index << " of " << count;
    }
}

class PassContentTest : public EngineTest {};

// The pass's own table: every row reachable, quests that can be finished, and rewards that the pass can give.
TEST_F(PassContentTest, TheSeasonCanBePlayed) {
    const auto& content = LoadAsset<PassContent>(PassContentPath);
    ASSERT_FALSE(content.thresholds.empty());
    for (const int threshold : content.thresholds) EXPECT_GT(threshold, 0);
    // Each row needs a threshold that leads to it, or the last rows could never be reached.
    EXPECT_GE(Count(content.thresholds), content.RowCount());
    const auto& heroes = LoadAsset<std::vector<HeroData>>("data/heroes.json");
    for (const RowRewardsData& row : content.rewards.rowRewardsDatas) {
        for (const auto* list : {&row.paidRewards, &row.exclusivePaidRewards}) {
            for (const RewardData& reward : *list) {
                EXPECT_TRUE(PassPaysReward(reward.rewardType)) << EnumName(reward.rewardType);
                EXPECT_GT(reward.quantity, 0);
            }
        }
        EXPECT_TRUE(PassPaysReward(row.freeReward.rewardType)) << EnumName(row.freeReward.rewardType);
        EXPECT_GT(row.freeReward.quantity, 0);
    }
    // One quest more than a day holds is the least that lets a reroll find a replacement.
    EXPECT_GE(Count(content.dailyQuests), DailyQuestCount + 1);
    EXPECT_FALSE(content.seasonalQuests.empty());
    for (const auto* list : {&content.dailyQuests, &content.seasonalQuests}) {
        for (const QuestData& quest : *list) {
            EXPECT_GE(quest.neededProgressAmount, 1) << quest.questDescription;
            EXPECT_GT(quest.rewardAmount, 0) << quest.questDescription;
            const int type = static_cast<int>(quest.questType);
            EXPECT_TRUE(type < 16 || type > 18) << quest.questDescription;
            // The hero is stored as an index into the hero table, so an index outside it would
            // name nobody.
            if (quest.isHeroRelatedQuest) EXPECT_TRUE(HasIndex(heroes, quest.heroData)) << quest.questDescription;
        }
    }
    for (const QuestData& quest : content.dailyQuests) EXPECT_EQ(quest.questFrequency, QuestFrequency::Daily);
    for (const QuestData& quest : content.seasonalQuests) EXPECT_EQ(quest.questFrequency, QuestFrequency::Seosonal);
}

}  // namespace
}  // namespace qs
