/*
 * Checks the rules for timed offers and server days, which are plain functions: the present is
 * passed in, so no clock or fixture is needed. A counter stores when its period began, and the
 * period has ended once the present belongs to a later one. Day texts follow the same idea, with
 * only a later day counting as new.
 */
#include <gtest/gtest.h>

#include "engine/base/json_record.h"
#include "game/core/time/server_day.h"
#include "game/core/time/timed_offer_rules.h"

namespace qs {
namespace {

TEST(TimedOffers, PeriodsBeginAtMidnightOnMondayAndOnTheFirst) {
    const DateTime sunday(2026, 3, 15, 18, 30);
    EXPECT_EQ(GetPeriodStartTimestamp(TimePeriod::Daily, sunday), DateTime(2026, 3, 15).UnixSeconds());
    // 15 March is a Sunday and still belongs to the week that began on Monday the 9th.
    EXPECT_EQ(GetPeriodStartTimestamp(TimePeriod::Weekly, sunday), DateTime(2026, 3, 9).UnixSeconds());
    EXPECT_EQ(GetPeriodStartTimestamp(TimePeriod::Monthly, sunday), DateTime(2026, 3, 1).UnixSeconds());
    EXPECT_EQ(GetNextPeriodResetTimestamp(TimePeriod::Weekly, sunday), DateTime(2026, 3, 16).UnixSeconds());
    EXPECT_EQ(GetNextPeriodResetTimestamp(TimePeriod::Weekly, DateTime(2026, 3, 16, 1)),
              DateTime(2026, 3, 23).UnixSeconds());
    EXPECT_EQ(GetNextPeriodResetTimestamp(TimePeriod::Monthly, sunday), DateTime(2026, 4, 1).UnixSeconds());
    // From a full day on, the text gives days and hours, below that hours and minutes; seconds are
    // cut, so 59 s read 0H 0M.
    for (const auto [left, text] : {std::pair{30 * 3600, "Refreshes in: 1D 6H"},
                                    {5 * 3600 + 20 * 60, "Refreshes in: 5H 20M"},
                                    {59, "Refreshes in: 0H 0M"}}) {
        EXPECT_EQ(GetRefreshText(TimePeriod::Weekly, DateTime(2026, 3, 16).AddSeconds(-left)), text);
    }
}

TEST(TimedOffers, AWeekEndsOnMondayAndNotAtTheTurnOfTheYear) {
    const std::int64_t lastMonday = DateTime(2025, 12, 29).UnixSeconds();
    // The week from 29 December runs through Sunday 4 January, across the new year, and ends as
    // Monday the 5th begins.
    EXPECT_FALSE(IsPeriodFinished(TimePeriod::Weekly, lastMonday, DateTime(2026, 1, 1, 9)));
    EXPECT_FALSE(IsPeriodFinished(TimePeriod::Weekly, lastMonday, DateTime(2026, 1, 4, 23)));
    EXPECT_TRUE(IsPeriodFinished(TimePeriod::Weekly, lastMonday, DateTime(2026, 1, 5)));
    EXPECT_TRUE(IsPeriodFinished(TimePeriod::Daily, DateTime(2026, 3, 9, 23).UnixSeconds(), DateTime(2026, 3, 10)));
    EXPECT_FALSE(IsPeriodFinished(TimePeriod::Monthly, DateTime(2026, 3, 1).UnixSeconds(), DateTime(2026, 3, 31)));
    // From December to January the month's number falls from 12 to 1, so the year has to be
    // compared as well.
    EXPECT_TRUE(IsPeriodFinished(TimePeriod::Monthly, DateTime(2025, 12, 1).UnixSeconds(), DateTime(2026, 1, 1)));
    // A clock set back a year, into a later month of that year, ends no period.
    EXPECT_FALSE(IsPeriodFinished(TimePeriod::Monthly, DateTime(2027, 1, 5).UnixSeconds(), DateTime(2026, 12, 5)));
}

TEST(ServerDays, OnlyALaterDayIsANewOne) {
    struct Case {
        const char* last;
        const char* today;
        bool isLater;
    };
    // Dates may be written with or without hyphens. A stored text in neither form, such as
    // 2026-3-9 without its zeros, loses to today's date, so a damaged save cannot block a new day.
    for (const auto [last, today, isLater] : {Case{"2026-03-09", "2026-03-10", true},
                                              {"2025-12-31", "2026-01-01", true},
                                              {"2026-03-10", "2026-03-10", false},
                                              // The clock set back: the next day on it is the stored one again.
                                              {"2026-03-10", "2026-03-09", false},
                                              {"2027-03-10", "2026-03-10", false},
                                              {"20260310", "20260311", true},
                                              // Not a date of the pattern: long past.
                                              {"", "2026-03-10", true},
                                              {"text", "2026-03-10", true},
                                              {"2147483647", "2026-03-10", true},
                                              {"2026-3-9", "2026-03-10", true}}) {
        EXPECT_EQ(IsLaterDay(last, today), isLater) << last << " then " << today;
    }
    std::string stored = "2026-03-10";
    EXPECT_FALSE(MoveOnToLaterDay(stored, "2026-03-09"));
    EXPECT_EQ(stored, "2026-03-10");
    EXPECT_TRUE(MoveOnToLaterDay(stored, "2026-03-11"));
    EXPECT_EQ(stored, "2026-03-11");
}

TEST(TimedOffers, OpeningStartsEndedCountersAfreshAndTheFirstTwoAreTheFreeOnes) {
    // One counter meets two periods, so the list grows to two. The daily one from the 9th has
    // ended and restarts at midnight of the 10th, not at 08:00; the new weekly one starts on
    // Monday the 9th.
    TimedOfferDataListWrapper counters{{{3, DateTime(2026, 3, 9).UnixSeconds()}}};
    RefreshTimedOffers(counters, {TimePeriod::Daily, TimePeriod::Weekly}, DateTime(2026, 3, 10, 8));
    ASSERT_EQ(counters.list.size(), 2u);
    EXPECT_EQ(counters.list[0].purchaseCount, 0);
    EXPECT_EQ(counters.list[0].lastResetTimestamp, DateTime(2026, 3, 10).UnixSeconds());
    EXPECT_EQ(counters.list[1].lastResetTimestamp, DateTime(2026, 3, 9).UnixSeconds());
    // The limit is 3. The first two are used up, and the third with 0 purchases does not count,
    // being outside the free ones; 2 of 3 in the first makes a reward claimable again.
    counters.list = {{3, 0}, {3, 0}, {0, 0}};
    EXPECT_FALSE(AreAnyFreeRewardsClaimable(counters, 3));
    counters.list[0].purchaseCount = 2;
    EXPECT_TRUE(AreAnyFreeRewardsClaimable(counters, 3));
    EXPECT_EQ(ToJsonText(TimedOfferDataListWrapper{{{2, 7}}}),
              R"({"list":[{"purchaseCount":2,"lastResetTimestamp":7}]})");
}

}  // namespace
}  // namespace qs
