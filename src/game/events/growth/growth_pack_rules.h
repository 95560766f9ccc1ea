#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe.hpp>

#include "game/core/config/rewarded_ad_type.h"
#include "game/core/currency/currency_type.h"
#include "game/events/growth/growth_event_config.h"

namespace qs {

/// How a row of a pack panel offers its pack; a setting of the row, not of the pack.
enum class ButtonType { None, IAP, Reward };
BOOST_DESCRIBE_ENUM(ButtonType, None, IAP, Reward)

/// How a pack was taken.
enum class PackClaimType { Free, Reward, IAP, RV };
BOOST_DESCRIBE_ENUM(PackClaimType, Free, Reward, IAP, RV)

struct GrowthPackData {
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
BOOST_DESCRIBE_STRUCT(GrowthPackData, (),
                      (PackName, RewardsList, AmountsList, RewardedAdType, FreeClaimLimit, RewardClaimLimit,
                       MaxClaimCount, HasFreeClaim))

/// The packs of one kind of event. A row of assets/data/growth_packs.json.
struct GrowthPackConfig {
    GrowthEventType GrowthEventType{};
    std::vector<GrowthPackData> Packs;

    // Authoring
    void AutoNamePacks(const std::string& baseName = "Growth Pack");
    void CopyRewardsFromFirstPack();
};
BOOST_DESCRIBE_STRUCT(GrowthPackConfig, (), (GrowthEventType, Packs))

/// One for each kind of event.
std::span<const GrowthPackConfig> AllGrowthPacks();

/// The rows of the pack panel, which every table shares: pack i is offered as row i.
inline constexpr ButtonType GrowthPackRows[] = {ButtonType::Reward, ButtonType::Reward, ButtonType::IAP,
                                                ButtonType::IAP};

namespace GrowthPacks {

/// "I" to "VI", then plain numbers.
std::string ToRoman(int number);

/// "growth_pack_claim_7_2_12": the stable id as a signed number, the event type and the cycle.
std::string ClaimKeyPrefix(const GrowthEventConfig* config, int weekIndex);
/// "growth_pack_claim_7_2_12_0_free"
std::string ClaimKey(const std::string& prefix, int packIndex, bool isFree);

/// The claims taken of one pack in one occurrence.
struct Counts {
    int free = 0;
    int reward = 0;
};

bool HasRewardRemaining(const GrowthPackData& pack, Counts counts);
bool IsFreeClaimAvailable(ButtonType row, const GrowthPackData& pack, Counts counts);
bool IsPackExhausted(ButtonType row, const GrowthPackData& pack, Counts counts);
/// What a claim leaves counted; an unlimited pack is never counted.
Counts AfterClaim(const GrowthPackData& pack, Counts counts, PackClaimType type);

/// "Limit: 2/3", or nothing.
std::string LimitText(ButtonType row, const GrowthPackData& pack, Counts counts);

/// The display position of each pack: those that can still be taken first, each group in pack order.
std::vector<int> DisplayOrder(const std::vector<bool>& exhausted);

/// The whole amounts that a pack grants, without those that come to nothing.
std::vector<std::pair<CurrencyType, int>> Rewards(const GrowthPackData& pack);

}  // namespace GrowthPacks

}  // namespace qs
