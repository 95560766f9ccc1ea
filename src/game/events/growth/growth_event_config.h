#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/ui/sprite.h"
#include "game/core/config/feature_unlock.h"
#include "game/core/currency/currency_type.h"
#include "game/core/time/timed_event_schedule.h"

namespace qs {

/// The kind of a growth event, which chooses its packs.
enum class GrowthEventType { Pet, GearChest, TalentToken, ArtifactChest, HeroUpgradeToken, MountUpgrade };
BOOST_DESCRIBE_ENUM(GrowthEventType, Pet, GearChest, TalentToken, ArtifactChest, HeroUpgradeToken, MountUpgrade)

/// The spending that fills every mission of an event.
enum class GrowthEventMissionType {
    SpendPetEggs,
    SpendArtifactChest,
    SpendHorseshoe,
    SpendGearChestKeys,
    SpendHeroScrolls,
    SpendPickaxes,
};
BOOST_DESCRIBE_ENUM(GrowthEventMissionType, SpendPetEggs, SpendArtifactChest, SpendHorseshoe, SpendGearChestKeys,
                    SpendHeroScrolls, SpendPickaxes)

/// Where a mission's go button leads.
enum class GrowthGoTarget {
    None,
    PetPanel,
    ShopPanel,
    MountPanel,
    EquipmentPanel,
    HeroPanel,
    RaidPanel,
    ChallengePanel,
    MainScreen,
    ArtifactPanel,
};
BOOST_DESCRIBE_ENUM(GrowthGoTarget, None, PetPanel, ShopPanel, MountPanel, EquipmentPanel, HeroPanel, RaidPanel,
                    ChallengePanel, MainScreen, ArtifactPanel)

/// Items are named by their currency, as `GameConfig::inventoryItems` holds one for each; amounts pair with them.
struct GrowthMissionStruct {
    std::vector<CurrencyType> growthMissionCompleteInventoryItems;
    std::vector<int> growthMissionCompleteInventoryItemsRewardAmounts;
    /// The round's spending at which it is complete; read as at least 1.
    int growthMissionTargetAmountCount = 1;
};
BOOST_DESCRIBE_STRUCT(GrowthMissionStruct, (),
                      (growthMissionCompleteInventoryItems, growthMissionCompleteInventoryItemsRewardAmounts,
                       growthMissionTargetAmountCount))

struct GrowthRoundCompleteStruct {
    std::vector<CurrencyType> roundCompleteInventoryItems;
    std::vector<int> roundCompleteInventoryItemsRewardAmounts;
    std::vector<GrowthMissionStruct> growthMissionStructs;
};
BOOST_DESCRIBE_STRUCT(GrowthRoundCompleteStruct, (),
                      (roundCompleteInventoryItems, roundCompleteInventoryItemsRewardAmounts, growthMissionStructs))

/// One growth event: a chain of mission rounds fed by one kind of spending, on its own day schedule. A row of
/// assets/data/growth_events.json.
struct GrowthEventConfig {
    GrowthEventType EventType{};
    /// Until it opens the event is neither listed nor counted for badges; it still counts progress.
    FeatureType FeatureType{};
    std::string EventName;
    std::uint32_t _stableId = 0;
    Sprite Icon;
    GrowthEventMissionType missionType{};
    GrowthGoTarget goTarget{};
    /// Each "*" shows the mission's target.
    std::string missionStr;
    std::vector<GrowthRoundCompleteStruct> roundCompleteStructs;
    TimedEventSchedule Schedule;

    std::uint32_t StableId() const { return _stableId; }
    int RoundCount() const { return static_cast<int>(roundCompleteStructs.size()); }
};
BOOST_DESCRIBE_STRUCT(GrowthEventConfig, (),
                      (EventType, FeatureType, EventName, _stableId, Icon, missionType, goTarget, missionStr,
                       roundCompleteStructs, Schedule))

/// In their authored order, which breaks ties.
std::span<const GrowthEventConfig> AllGrowthEvents();

}  // namespace qs
