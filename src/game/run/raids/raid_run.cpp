/*
 * Gives access to the raid hub and holds the steps that raids share, from scaling an enemy to
 * ending a run. The raid managers call them one by one and then declare success or failure
 * themselves; nothing here finishes the level.
 */
#include "game/run/raids/raid_run.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/base/enum_names.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/flow/level_manager.h"
#include "game/run/finish/ui_level_finish_panel.h"
#include "game/run/player/gm_player.h"
#include "game/run/player/linear_character_controller.h"
#include "game/ui/recommendations/recommendations_manager.h"
#include "services/publisher/analytics.h"

namespace qs {

RaidHub& Raids() { return Slot<RaidHub>(); }

}  // namespace qs

namespace qs::raid_run {

float HealthMultiplier(RaidType raidType, float least, float most) {
    // With limits of 0.7 and 4, a value of 0.5 becomes 0.7 and one of 6 becomes 4. `least` must
    // not exceed `most`.
    return std::clamp(Raids().strengthOverPlayer(raidType), least, most);
}

void Report(const std::string& event, RaidType raidType) {
    // Read at the time of the call, not kept from the start of the run.
    const int difficulty = Raids().difficultyLevel(raidType);
    Analytics::Event(event, AnalyticsLevel(), {{"raid_difficulty", difficulty}, {"raid_type", EnumName(raidType)}});
}

void ClaimVictory(RaidType raidType, const std::string& source, EnergyPayout energy) {
    Raids().claimVictory(raidType, source, energy);
}

void SetEnding(std::string text, LevelEndScreenInterractionButtonType button) {
    UILevelFinishPanel::Instance()->SetLevelFinishPanelSettings({.interractionButtonType = button,
                                                                 .progressBarEnabled = false,
                                                                 .recommendationLabelsEnabled = false,
                                                                 .levelCompletedText = std::move(text)});
}

void StopRun(RaidType raidType) {
    // Stops the controller's `Update`, and with it both running and steering, but leaves
    // `movementSpeed` as it is.
    LinearCharacterController::Instance()->SetEnabled(false);
    TheEvents<LevelEvents>().OnPlayerFinishedLevel.Invoke();
    // Called directly, because `GMPlayer` listens for `OnLevelFinished`, not for the event above.
    GMPlayer::Instance()->DisablePlayer();
    // Each raid type has its own index, counted from the first, so reordering `RaidType` changes
    // what is saved.
    RecommendationsManager::SaveSceneStartActionIndex(RecommendationsManager::FirstRaidAction +
                                                      static_cast<int>(raidType));
}

}  // namespace qs::raid_run
