/*
 * Checks the rules of timed events as plain functions over saved text, a reward track and fixed
 * dates. The two settle functions take the stored text, if there is one, and return the record to
 * use together with whether it must be written back. The introduction record then decides which
 * event config is chosen, while the fund record carries progress and claim flags that the claiming
 * functions read and update in place. The label tests split a gain into the steps by which the bar
 * moves along the same track.
 */
#include "game/events/timed/timed_event_rules.h"

#include <gtest/gtest.h>

#include "engine/base/enum_names.h"
#include "engine/base/json_record.h"

namespace qs {
namespace {

// The free reward's quantity equals the unlock level, so a claimed reward tells which row it came
// from. The paid count is the number of separate rewards in the row's one paid cell.
RowRewardsData Row(int unlock, int paidCount = 1) {
    return {unlock, {RewardType::Gem, unlock}, std::vector<RewardData>(paidCount, {RewardType::Coal, 2}), {}};
}

const FundRewardsData Track{{Row(10), Row(20, 2), Row(30)}};

std::string Introduction(int shownCount, std::string expiry) {
    return ToJsonText(TimedEventManualEventSaveData{shownCount, std::move(expiry)});
}

TEST(TimedEventIntroduction, StepsOncePerSceneUntilTheCalendarTakesOver) {
    const DateTime march1(2026, 3, 1, 9);
    auto [record, write] = SettleIntroduction(std::nullopt, march1);
    EXPECT_EQ(record.shownCount, 1);
    // Three days on from the date of the first launch; the hour of 9 is dropped.
    EXPECT_EQ(record.currentEventExpiryDate, "2026-03-04");
    EXPECT_TRUE(write);

    // The day before it expires nothing moves; from its midnight one step is taken, however long the absence.
    EXPECT_FALSE(SettleIntroduction(Introduction(1, "2026-03-04"), DateTime(2026, 3, 3, 23)).second);
    EXPECT_EQ(SettleIntroduction(Introduction(1, "2026-03-04"), DateTime(2026, 3, 4)).first.shownCount, 2);
    EXPECT_EQ(SettleIntroduction(Introduction(2, "2026-03-04"), DateTime(2026, 5, 4)).first.shownCount, 3);
    EXPECT_EQ(SettleIntroduction(Introduction(3, "2026-03-04"), DateTime(2026, 5, 4)).first.shownCount, 4);
    EXPECT_FALSE(SettleIntroduction(Introduction(4, "2026-03-04"), DateTime(2026, 5, 4)).second);
    EXPECT_FALSE(SettleIntroduction(Introduction(10, "2026-03-04"), DateTime(2026, 5, 4)).second);
}

TEST(TimedEventIntroduction, AnUnreadableRecordEndsItAndACountBelowOneStartsIt) {
    const DateTime now(2026, 3, 10, 12);
    // Broken JSON and a date that cannot be read both count as an introduction already over, so
    // damaged data does not start it again.
    for (const std::string& text : {std::string("{"), Introduction(1, "soon")}) {
        const auto [record, write] = SettleIntroduction(text, now);
        EXPECT_EQ(record.shownCount, IntroductionOverCount) << text;
        EXPECT_TRUE(write);
    }
    for (const int count : {0, -5}) {
        // Not expired, yet there is no definition at a count below 1.
        const auto [record, write] = SettleIntroduction(Introduction(count, "2026-04-01"), now);
        EXPECT_EQ(record.shownCount, 1) << count;
        // The date is set anew from today, 10 March plus three days, and the stored April date is
        // discarded.
        EXPECT_EQ(record.currentEventExpiryDate, "2026-03-13");
        EXPECT_TRUE(write);
    }
}

TEST(TimedEventIntroduction, TakesTheListInOrderAndStartsOnItsFirstDay) {
    std::vector<TimedEventConfig> configs(2);
    configs[0].EventName = "First";
    configs[1].EventName = "Second";
    for (TimedEventConfig& config : configs) config.Schedule = {0, 9, 3};
    TimedEventConfig live = configs[1];
    live.EventName = "Live";

    // Gear opens on 1 March, day 59: 59 remainder 9 is 5, and the copy ends with the introduction.
    const auto first = ChooseTimedEvent(configs, {1, "2026-03-04"}, &live);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->EventName, "First");
    // The start day is set on a returned copy; the check below shows that the listed config keeps
    // its 0.
    EXPECT_EQ(first->Schedule.StartDayIndex, 5);
    EXPECT_EQ(configs[0].Schedule.StartDayIndex, 0);

    EXPECT_EQ(ChooseTimedEvent(configs, {2, "2026-03-07"}, &live)->EventName, "Second");
    // Counts run through the list and wrap: with two configs, count 3 gives (3 - 1) % 2 = 0, the
    // first again. From 4 on the introduction is over and the live event is taken, if there is
    // one.
    EXPECT_EQ(ChooseTimedEvent(configs, {3, "2026-03-10"}, &live)->EventName, "First");
    EXPECT_EQ(ChooseTimedEvent(configs, {4, "2026-03-10"}, &live)->EventName, "Live");
    EXPECT_EQ(ChooseTimedEvent(configs, {10, "2026-03-10"}, nullptr), std::nullopt);
    // While the introduction still runs, an empty list gives no event; the live one does not step
    // in.
    EXPECT_EQ(ChooseTimedEvent({}, {1, "2026-03-04"}, &live), std::nullopt);
}

TEST(TimedEventFund, ACleanRecordReplacesAnEndedOrUnreadableOneAndFlagsFollowTheTrack) {
    const DateTime now(2026, 3, 10, 12), end(2026, 3, 12);
    TimedEventFundSaveData kept{12, "2026-03-12", "1100000000", "0000000000", true};

    const auto [same, sameWrite] = SettleFund(ToJsonText(kept), 10, end, now);
    EXPECT_EQ(same.progressLevel, 12);
    EXPECT_EQ(same.freeFlags, "1100000000");
    EXPECT_FALSE(sameWrite);

    // The track now has 12 rows but the saved flags cover 10. The flags start again as 12 zeros,
    // which forgets the two claims, while the progress stays and no write is asked for.
    const auto [grown, grownWrite] = SettleFund(ToJsonText(kept), 12, end, now);
    EXPECT_EQ(grown.freeFlags, std::string(12, '0'));
    EXPECT_EQ(grown.paidFlags, std::string(12, '0'));
    EXPECT_EQ(grown.progressLevel, 12);
    EXPECT_FALSE(grownWrite);

    // An event ends at the midnight that begins its end date, so at noon on 10 March this record
    // is already over.
    kept.endDate = "2026-03-10";
    for (const std::optional<std::string>& text :
         {std::optional<std::string>(), std::optional(ToJsonText(kept)), std::optional<std::string>("[1,")}) {
        const auto [clean, write] = SettleFund(text, 3, end, now);
        EXPECT_EQ(clean.progressLevel, 0);
        EXPECT_EQ(clean.endDate, "2026-03-12");
        EXPECT_EQ(clean.freeFlags, "000");
        EXPECT_FALSE(clean.isFundPurchased);
        EXPECT_TRUE(write);
    }
}

TEST(TimedEventFund, ClaimingTakesTheReachedFreeCellsAndThePaidOnesOnceActive) {
    TimedEventFundSaveData fund = CleanFund(3, DateTime(2026, 3, 12));
    fund.progressLevel = 20;
    EXPECT_EQ(ClaimableRewardCount(Track, fund), 2);

    const auto free = ClaimAllClaimable(Track, fund);
    ASSERT_EQ(free.size(), 2u);
    EXPECT_EQ(free[1].quantity, 20);
    EXPECT_EQ(fund.freeFlags, "110");
    EXPECT_EQ(ClaimableRewardCount(Track, fund), 0);
    EXPECT_TRUE(ClaimAllClaimable(Track, fund).empty());

    fund.isFundPurchased = true;
    // Rewards are counted, not cells: the two reached rows hold 1 + 2 paid rewards. The flags go
    // by cell, so claiming these three sets only two of them.
    EXPECT_EQ(ClaimableRewardCount(Track, fund), 3);
    EXPECT_EQ(PaidCellState(fund, Track.rowRewardsDatas[1], 1), RewardState::Claimable);
    EXPECT_EQ(PaidCellState(fund, Track.rowRewardsDatas[2], 2), RewardState::Locked);
    EXPECT_EQ(ClaimAllClaimable(Track, fund).size(), 3u);
    EXPECT_EQ(fund.paidFlags, "110");
    EXPECT_EQ(FreeCellState(fund, Track.rowRewardsDatas[0], 0), RewardState::Claimed);

    // Four paid rewards of 2 coal across the track, whether reached or not.
    EXPECT_EQ(TotalPaidRewardsCount(Track), (std::map<RewardType, int>{{RewardType::Coal, 8}}));
}

TEST(TimedEventFund, PaysEveryCurrencyRewardAndNothingForTheOthers) {
    for (const RewardType type : {RewardType::HeroUnlockToken, RewardType::Energy, RewardType::Candy})
        EXPECT_TRUE(FundRewardPays(type)) << EnumName(type);
    for (const RewardType type : {RewardType::Horseshoe, RewardType::MountChestKey, RewardType::EventTicket})
        EXPECT_FALSE(FundRewardPays(type)) << EnumName(type);
}

TEST(TimedEventFund, CountsDownAndWrapsByAPeriodOnceEnded) {
    EXPECT_EQ(FundCountdownText(10, 9), "0H 0M 10S");
    // An hour past the end counts as an hour into the next period of nine days, which leaves 8
    // days and 23 hours. Seconds appear only below one day.
    EXPECT_EQ(FundCountdownText(-3600, 9), "8D 23H 0M");
    EXPECT_EQ(FundCountdownText(2 * 86400 + 3 * 3600 + 4 * 60, 9), "2D 3H 4M");
}

TEST(TimedEventLabel, AGainCrossesRowsAndResetsTheBarAtEach) {
    // The level 25 already includes the gain of 7, so the bar starts at 18, which is 8 of the 10
    // between rows 10 and 20. The first step fills it to 20, reaches row index 1 and empties it;
    // the second moves on to 25 and reaches no row, hence -1.
    const LabelGain plan = PlanLabelGain(Track, 25, 7);
    EXPECT_EQ(plan.start.Text(), "8/10");
    EXPECT_EQ(plan.start.nextRow, 1);
    ASSERT_EQ(plan.segments.size(), 2u);
    EXPECT_EQ(plan.segments[0].target, 20);
    EXPECT_EQ(plan.segments[0].reachedRow, 1);
    EXPECT_EQ(plan.segments[0].after.Text(), "0/10");
    EXPECT_EQ(plan.segments[1].target, 25);
    EXPECT_EQ(plan.segments[1].reachedRow, -1);
    EXPECT_EQ(plan.segments[1].after.Text(), "5/10");
}

TEST(TimedEventLabel, EdgesOfTheTrack) {
    // Beyond the last row the bar is empty and a gain crosses nothing.
    const LabelGain beyond = PlanLabelGain(Track, 40, 5);
    // Minimum and maximum are both 30 here, so the width of the bar is 0 and must not be divided
    // by.
    EXPECT_EQ(beyond.start.min, 30);
    EXPECT_EQ(beyond.start.max, 30);
    EXPECT_EQ(beyond.start.nextRow, -1);
    ASSERT_EQ(beyond.segments.size(), 1u);
    EXPECT_EQ(beyond.segments[0].reachedRow, -1);

    // No gain shows the bar where it stands.
    const LabelGain still = PlanLabelGain(Track, 12, 0);
    EXPECT_EQ(still.start.value, 12);
    EXPECT_TRUE(still.segments.empty());

    // A gain left from an ended event never reads below the start of the track.
    const LabelGain stale = PlanLabelGain(Track, 3, 10);
    // The gain of 10 is cut to the level of 3, which puts the start at 0 instead of -7.
    EXPECT_EQ(stale.gain, 3);
    EXPECT_EQ(stale.start.Text(), "0/10");

    EXPECT_EQ(PlanLabelGain({}, 5, 2).start.nextRow, -1);
}

}  // namespace
}  // namespace qs
