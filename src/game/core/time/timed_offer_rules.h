#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

// The counters of a shop whose offers may each be taken a few times a day, week or month. Periods begin at 00:00 UTC
// of the server clock, and weeks on Monday.
namespace qs {

enum class TimePeriod { Daily, Weekly, Monthly };
BOOST_DESCRIBE_ENUM(TimePeriod, Daily, Weekly, Monthly)

/// How often an offer was taken in the period that began at `lastResetTimestamp` (Unix seconds).
struct TimedOfferData {
    int purchaseCount = 0;
    std::int64_t lastResetTimestamp = 0;
};
BOOST_DESCRIBE_STRUCT(TimedOfferData, (), (purchaseCount, lastResetTimestamp))

/// One counter for each offer, in the offers' order.
struct TimedOfferDataListWrapper {
    std::vector<TimedOfferData> list;
};
BOOST_DESCRIBE_STRUCT(TimedOfferDataListWrapper, (), (list))

std::int64_t GetPeriodStartTimestamp(TimePeriod period, DateTime now);
std::int64_t GetNextPeriodResetTimestamp(TimePeriod period, DateTime now);
/// Whether a period that began at `lastTimestamp` is over. A week is over once this week's Monday is later than the
/// day of the stamp, so the turn of the year ends none.
bool IsPeriodFinished(TimePeriod period, std::int64_t lastTimestamp, DateTime now);
/// "Refreshes in: 1D 6H", or "Refreshes in: 5H 20M" within a day.
std::string GetRefreshText(TimePeriod period, DateTime now);

/// Starts the counters of ended periods afresh, and gives every offer past the list's end a counter.
void RefreshTimedOffers(TimedOfferDataListWrapper& counters, const std::vector<TimePeriod>& offers, DateTime now);
/// Whether either of the first two offers, the free ones, is below the limit.
/// Nothing in the game calls this form yet: the shops ask their own `AreAnyFreeRewardsClaimable`; tests call it.
bool AreAnyFreeRewardsClaimable(const TimedOfferDataListWrapper& counters, int maxTimedOffers);

}  // namespace qs
