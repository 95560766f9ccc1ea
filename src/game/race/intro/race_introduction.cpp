/*
 * Shows the race's introduction when the player first meets a running cycle, and records that
 * cycle so it is not shown again. The backend is configured before the current race is looked up,
 * because that lookup asks the backend first.
 */
#include "game/race/intro/race_introduction.h"

#include "game/core/time/time_manager.h"
#include "game/race/event/current_race_window.h"
#include "game/race/event/race_event_manager.h"
#include "game/race/intro/feature_info_panel_manager.h"
#include "game/social/game/leader_board_manager.h"
#include "game/social/game/tournament_backend_manager.h"

namespace qs {
namespace {

/// The backend may not have heard of the leaderboard's race this early in a scene.
void ConfigureTournamentBackend() {
    const auto board = LeaderBoardManager::Instance();
    const auto backend = TournamentBackendManager::Instance();
    // Without a linked race the backend is left as it is.
    if (backend && board && board->Config().linkedRaceEventConfig) backend->Configure(board->Config());
}

}  // namespace

void TryOpenRaceFeatureInfoPanelOnFirstCycleEntry() {
    const auto races = RaceEventManager::Instance();
    const auto introductions = FeatureInfoPanelManager::Instance();
    if (!races || !introductions) return;
    races->RefreshNow();
    ConfigureTournamentBackend();

    const RaceEventWindow window = CurrentRaceWindow();
    if (!window.IsValid() || !window.Contains(TimeManager::GetCurrentServerDateTime())) return;
    if (!races->IsFirstEntryInInstance(window)) return;
    introductions->OpenPanel(FeatureInfoPanelType::Race);
    // Marked as soon as the panel is requested, not when it closes, so another call in the same
    // cycle stops at the check above.
    races->MarkEntered(window);
}

}  // namespace qs
