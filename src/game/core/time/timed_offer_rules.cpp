/*
 * Works out when daily, weekly and monthly periods begin and end, and resets purchase counters
 * accordingly. The helpers reduce a time to the midnight that began its period, and the
 * timestamps, the countdown and the counter refresh build on them. Nothing here reads a clock:
 * callers pass `now`, and should use one clock throughout, since stored stamps are compared with
 * it.
 */
#include "game/core/time/timed_offer_rules.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/base/math.h"

namespace qs {
namespace {

DateTime MondayOf(DateTime time) {
    // Turns Sunday-first numbering into days since Monday: Monday 1 gives 0, Sunday 0 gives 6.
    const int sinceMonday = (static_cast<int>(time.Weekday()) + 6) % 7;
    return time.Date().AddDays(-sinceMonday);
}

DateTime PeriodStart(TimePeriod period, DateTime now) {
    switch (period) {
        case TimePeriod::Daily: return now.Date();
        case TimePeriod::Weekly: return MondayOf(now);
        case TimePeriod::Monthly: return {now.Year(), now.Month(), 1};
    }
    return now.Date();
}

}  // namespace

std::int64_t GetPeriodStartTimestamp(TimePeriod period, DateTime now) { return PeriodStart(period, now).UnixSeconds(); }

std::int64_t GetNextPeriodResetTimestamp(TimePeriod period, DateTime now) {
    switch (period) {
        case TimePeriod::Daily: return now.Date().AddDays(1).UnixSeconds();
        case TimePeriod::Weekly: return MondayOf(now).AddDays(7).UnixSeconds();
        // Adding the month to the first avoids days that the next month lacks, such as 31
        // February.
        case TimePeriod::Monthly: return PeriodStart(period, now).AddMonths(1).UnixSeconds();
    }
    return now.UnixSeconds();
}

bool IsPeriodFinished(TimePeriod period, std::int64_t lastTimestamp, DateTime now) {
    const DateTime last = DateTime::FromUnixSeconds(lastTimestamp);
    switch (period) {
        case TimePeriod::Daily: return now.Date() > last.Date();
        // A stamp of Wednesday 7 January 2026 is still current on Sunday the 11th, whose Monday is
        // the 5th, and over on Monday the 12th.
        case TimePeriod::Weekly: return MondayOf(now) > last.Date();
        // Pairs compare the year first, so January 2026 is later than December 2025.
        case TimePeriod::Monthly: return std::pair(now.Year(), now.Month()) > std::pair(last.Year(), last.Month());
    }
    return false;
}

std::string GetRefreshText(TimePeriod period, DateTime now) {
    const std::int64_t left = std::max<std::int64_t>(0, GetNextPeriodResetTimestamp(period, now) - now.UnixSeconds());
    constexpr std::int64_t Hour = 3600, Day = 24 * Hour;
    // 108000 seconds give 1 day, and the remaining 21600 give 6 hours; minutes are dropped.
    if (left >= Day) return fmt::format("Refreshes in: {}D {}H", left / Day, left % Day / Hour);
    return fmt::format("Refreshes in: {}H {}M", left / Hour, left % Hour / 60);
}

void RefreshTimedOffers(TimedOfferDataListWrapper& counters, const std::vector<TimePeriod>& offers, DateTime now) {
    for (int i = 0; i < Count(offers); ++i) {
        const std::int64_t start = GetPeriodStartTimestamp(offers[i], now);
        // Earlier rounds have filled each index below i, so the new counter lands at i.
        if (!HasIndex(counters.list, i)) {
            counters.list.push_back({0, start});
        } else if (IsPeriodFinished(offers[i], counters.list[i].lastResetTimestamp, now)) {
            counters.list[i] = {0, start};
        }
    }
}

bool AreAnyFreeRewardsClaimable(const TimedOfferDataListWrapper& counters, int maxTimedOffers) {
    // An offer without a counter does not count as claimable, so an empty list gives false until
    // RefreshTimedOffers has filled it.
    for (int i = 0; i < std::min(2, Count(counters.list)); ++i) {
        if (counters.list[i].purchaseCount < maxTimedOffers) return true;
    }
    return false;
}

}  // namespace qs
