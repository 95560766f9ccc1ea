#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "game/core/config/rewarded_ad_type.h"

namespace qs {

/// The rewarded videos still allowed on one server day.
struct RewardedAdLimitData {
    std::string lastResetDate;
    /// By `RewardedAdType`.
    std::vector<int> limits;
};
BOOST_DESCRIBE_STRUCT(RewardedAdLimitData, (), (lastResetDate, limits))

/// The full allowance of a day.
RewardedAdLimitData FreshRewardedAdLimits(DateTime today);
/// A stored record made whole: one count for each type, and `today` in place of a date that cannot be read.
RewardedAdLimitData CompleteRewardedAdLimits(const RewardedAdLimitData& stored, DateTime today);

}  // namespace qs
