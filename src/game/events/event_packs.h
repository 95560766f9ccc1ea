#pragma once

#include <string>
#include <utility>
#include <vector>

#include <boost/describe.hpp>

#include "game/core/config/rewarded_ad_type.h"
#include "game/core/currency/currency_type.h"

namespace qs {

// The reward packs that the live events share: free claims, then videos on the rewarded rows, purchases on the paid
// ones, each counted per pack and occurrence.

/// How a row of a pack panel offers its pack.
enum class ButtonType { None, IAP, Reward };
BOOST_DESCRIBE_ENUM(ButtonType, None, IAP, Reward)

/// How a pack was taken.
enum class PackClaimType { Free, Reward, IAP, RV };
BOOST_DESCRIBE_ENUM(PackClaimType, Free, Reward, IAP, RV)

struct EventPackData {
    std::string PackName;
    std::vector<CurrencyType> RewardsList;
    /// One a reward; made whole, halves to even, when granted.
    std::vector<float> AmountsList;
    /// Whose daily allowance its rewarded claims use.
    RewardedAdType RewardedAdType = RewardedAdType::TimedItemClaim;
    int FreeClaimLimit = 0;
    /// Rewarded claims, or purchases on a paid row: above 0 a count, 0 none, below 0 no end.
    int RewardClaimLimit = 0;
    int MaxClaimCount = 0;
    bool HasFreeClaim = false;

    /// 0 for a pack without free claims; `HasFreeClaim` alone gives one.
    int FreeLimit() const;
    int RewardLimit() const;
};
BOOST_DESCRIBE_STRUCT(EventPackData, (),
                      (PackName, RewardsList, AmountsList, RewardedAdType, FreeClaimLimit, RewardClaimLimit,
                       MaxClaimCount, HasFreeClaim))

namespace EventPacks {

/// "I" to "VI", then plain numbers.
std::string ToRoman(int number);
/// "Free Gift" for free packs, the others numbered after `baseName`.
void AutoNamePacks(std::vector<EventPackData>& packs, const std::string& baseName);
void CopyRewardsFromFirstPack(std::vector<EventPackData>& packs);

/// The claims taken of one pack in one occurrence.
struct Counts {
    int free = 0;
    int reward = 0;
};

bool HasRewardRemaining(const EventPackData& pack, Counts counts);
bool IsFreeClaimAvailable(ButtonType row, const EventPackData& pack, Counts counts);
bool IsPackExhausted(ButtonType row, const EventPackData& pack, Counts counts);
/// What a claim leaves counted; an unlimited pack is never counted.
Counts AfterClaim(const EventPackData& pack, Counts counts, PackClaimType type);

/// "Limit: 2/3", or nothing.
std::string LimitText(ButtonType row, const EventPackData& pack, Counts counts);

/// The display position of each pack: those that can still be taken first, each group in pack order.
std::vector<int> DisplayOrder(const std::vector<bool>& exhausted);

/// The whole amounts that a pack grants, without those that come to nothing.
std::vector<std::pair<CurrencyType, int>> Rewards(const EventPackData& pack);

}  // namespace EventPacks
}  // namespace qs
