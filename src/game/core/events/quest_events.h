#pragma once

#include "engine/base/event.h"

namespace qs {

enum class GachaQuestGoTarget;
enum class GrowthGoTarget;
struct GachaQuestMission;
struct QuestData;

/// Quests, the season pass and funds, and the missions of the gacha and growth events.
struct QuestEvents {
    // Season pass, quests and funds
    Event<const QuestData&, int> OnQuestCompleted;  ///< the progress that it stood at before the step that completed it
    Event<> OnQuestRewardClaimed;
    Event<> OnQuestsBuilt;
    Event<> OnBattlePassXPAdded;
    Event<> OnBattlePassRewardClaimed;
    Event<> OnBattlePassQuestProgressChanged;
    Event<> OnFundRewardClaimed;
    Event<> OnQuestTrackedQuestsChanged;
    Event<> OnRaidParticipated;

    // Gacha event
    Event<> OnGachaChancePanelRequested;
    Event<> OnGachaQuestsPanelRequested;
    Event<> OnGachaGiftPackPanelRequested;
    Event<int> OnGachaLimitedRewardCycleReached;  ///< draw count of the reached cycle
    Event<int> OnGachaGuaranteeDrawReached;
    Event<> OnGachaPackPanelAnyButtonClicked;
    Event<GachaQuestGoTarget, int> OnGachaGoQuestRequested;  ///< missionIndex
    Event<> OnGachaRedeemItemClicked;
    Event<const GachaQuestMission&> OnGachaQuestMissionClaimed;
    Event<> OnGachaPrizePurchased;

    // Growth event
    Event<> OnGrowthRewardClaimed;
    Event<> OnGrowthProgressUpdated;
    Event<GrowthGoTarget, int> OnGrowthGoQuestRequested;  ///< missionIndex
};

}  // namespace qs
