/*
 * Opens the race's info panel on the first entry into a race window. The entry point refreshes the
 * race state, picks the window that runs at the current server time, asks the race manager whether
 * it is new, and then marks it as entered.
 */
#include "game/core/flow/race_introduction.h"

#include <optional>

#include "game/core/time/time_manager.h"
#include "game/race/event/race_event_manager.h"
#include "game/race/intro/feature_info_panel_manager.h"
#include "game/social/game/leader_board_manager.h"
#include "game/social/game/tournament_backend_manager.h"

namespace qs {
namespace {

/// The race that runs now: the leaderboard's, else the first of the schedule.
std::optional<RaceEventWindow> CurrentRaceWindow(const RaceEventManager& races) {
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    const auto leaderboard = LeaderBoardManager::Instance();
    const auto backend = TournamentBackendManager::Instance();
    RaceEventWindow window;

    if (backend && leaderboard && leaderboard->config && leaderboard->config->linkedRaceEventConfig) {
        backend->Configure(leaderboard->config);
        bool isActiveNow = false;
        const RaceEventConfig* race = leaderboard->config->linkedRaceEventConfig;
        if (backend->TryGetCurrentOrNextRaceWindow(race, now, window, isActiveNow) && isActiveNow) return window;
        // A linked race that is not running ends the search here; the schedule below is no
        // fallback for it.
        return std::nullopt;
    }

    window = races.GetActiveWindow(0);
    if (window.IsValid() && window.Contains(now)) return window;
    return std::nullopt;
}

}  // namespace

void TryOpenRaceFeatureInfoPanelOnFirstCycleEntry() {
    const auto races = RaceEventManager::Instance();
    const auto introductions = FeatureInfoPanelManager::Instance();
    // Without the panel manager nothing gets marked, so the introduction stays due for a later
    // call.
    if (!races || !introductions) return;

    races->RefreshNow();
    const auto window = CurrentRaceWindow(*races);
    if (!window || !races->IsFirstEntryInInstance(*window)) return;
    introductions->OpenPanel(FeatureInfoPanelType::Race);
    // Marked after the panel call, so an exception there leaves the window unentered.
    races->MarkEntered(*window);
}

}  // namespace qs
