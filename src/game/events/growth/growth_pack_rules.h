#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe.hpp>

#include "game/events/event_packs.h"
#include "game/events/growth/growth_event_config.h"

namespace qs {

using GrowthPackData = EventPackData;

/// The packs of one kind of event. A row of assets/data/growth_packs.json.
struct GrowthPackConfig {
    GrowthEventType GrowthEventType{};
    std::vector<GrowthPackData> Packs;

    // Authoring
    void AutoNamePacks(const std::string& baseName = "Growth Pack");
    /// Nothing in the game calls it.
    void CopyRewardsFromFirstPack();
};
BOOST_DESCRIBE_STRUCT(GrowthPackConfig, (), (GrowthEventType, Packs))

/// One for each kind of event.
std::span<const GrowthPackConfig> AllGrowthPacks();

/// The rows of the pack panel, which every table shares: pack i is offered as row i.
inline constexpr ButtonType GrowthPackRows[] = {ButtonType::Reward, ButtonType::Reward, ButtonType::IAP,
                                                ButtonType::IAP};

namespace GrowthPacks {

using EventPacks::AfterClaim;
using EventPacks::Counts;
using EventPacks::DisplayOrder;
using EventPacks::HasRewardRemaining;
using EventPacks::IsFreeClaimAvailable;
using EventPacks::IsPackExhausted;
using EventPacks::LimitText;
using EventPacks::Rewards;
using EventPacks::ToRoman;

/// "growth_pack_claim_7_2_12": the stable id as a signed number, the event type and the cycle.
std::string ClaimKeyPrefix(const GrowthEventConfig* config, int weekIndex);
/// "growth_pack_claim_7_2_12_0_free"
std::string ClaimKey(const std::string& prefix, int packIndex, bool isFree);

}  // namespace GrowthPacks

}  // namespace qs
