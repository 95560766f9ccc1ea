#include "game/run/raids/raid_run.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/progression/battle_power/battle_power_manager.h"
#include "game/race/raids/raids_panel.h"
#include "game/run/finish/ui_level_finish_panel.h"
#include "game/run/player/gm_player.h"
#include "game/run/player/linear_character_controller.h"
#include "game/ui/recommendations/recommendations_manager.h"
#include "services/publisher/analytics.h"

namespace qs::raid_run {

float HealthMultiplier(RaidType raidType, float least, float most) {
    const auto recommended = static_cast<float>(RaidsPanel::Instance()->GetRecommendedBattlePower(raidType));
    return std::clamp(recommended / static_cast<float>(BattlePowerManager::Instance()->GetBattlePower()), least, most);
}

void Report(const std::string& event, RaidType raidType) {
    const int difficulty = RaidsPanel::Instance()->GetRaidDifficultyLevel(raidType);
    Analytics::Event(event, AnalyticsLevel(), {{"raid_difficulty", difficulty}, {"raid_type", EnumName(raidType)}});
}

void ClaimVictory(RaidType raidType, const std::string& source, EnergyPayout energy) {
    RaidsPanel& raids = *RaidsPanel::Instance();
    const RaidRewards rewards = raids.GetRaidRewards(raidType, raids.GetRaidDifficultyLevel(raidType));
    raids.IncrementRaidDifficultyLevel(raidType);
    PayRaidRewards(rewards, source, energy);
    raids.UseRaidTicket(raidType);
}

void SetEnding(std::string text, LevelEndScreenInterractionButtonType button) {
    UILevelFinishPanel::Instance()->SetLevelFinishPanelSettings({.interractionButtonType = button,
                                                                 .progressBarEnabled = false,
                                                                 .recommendationLabelsEnabled = false,
                                                                 .levelCompletedText = std::move(text)});
}

void StopRun(RaidType raidType) {
    LinearCharacterController::Instance()->SetEnabled(false);
    GameManager::Instance()->OnPlayerFinishedLevel.Invoke();
    GMPlayer::Instance()->DisablePlayer();
    RecommendationsManager::SaveSceneStartActionIndex(RecommendationsManager::FirstRaidAction +
                                                      static_cast<int>(raidType));
}

}  // namespace qs::raid_run
