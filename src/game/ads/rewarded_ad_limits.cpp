/*
 * Builds the table of rewarded ads left per type, either full for a day or from a stored record
 * laid over the full one.
 */
#include "game/ads/rewarded_ad_limits.h"

#include <algorithm>

#include "engine/base/enum_names.h"

namespace qs {
namespace {

constexpr const char* DatePattern = "yyyy-MM-dd";

int DefaultLimit(RewardedAdType type) {
    using enum RewardedAdType;
    switch (type) {
        case LevelEndScreenMultplier: return 6;
        case OpenEpicChest: return 1;
        // These three features keep limits of their own.
        case QuestReroll:
        case BlessingActivation: return 100'000;
        case TimedItemClaim: return 999'999'999;
        default: return 2;
    }
}

}  // namespace

RewardedAdLimitData FreshRewardedAdLimits(DateTime today) {
    RewardedAdLimitData data{today.Format(DatePattern)};
    for (const RewardedAdType type : EnumValues<RewardedAdType>()) data.limits.push_back(DefaultLimit(type));
    return data;
}

RewardedAdLimitData CompleteRewardedAdLimits(const RewardedAdLimitData& stored, DateTime today) {
    // The date decides nothing but `lastResetDate`: counts stored under an old or unreadable date
    // are still copied, and no reset happens here.
    RewardedAdLimitData data =
        FreshRewardedAdLimits(DateTime::ParseExact(stored.lastResetDate, DatePattern).value_or(today));
    // If 3 counts are stored, they replace the first 3 defaults and later types keep theirs;
    // counts beyond the known types are dropped.
    std::copy_n(stored.limits.begin(), std::min(stored.limits.size(), data.limits.size()), data.limits.begin());
    return data;
}

}  // namespace qs
