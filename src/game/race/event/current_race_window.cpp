/*
 * Finds the race that runs now by asking two sources in turn. The tournament backend comes first,
 * for the linked race; failing that, the schedule is refreshed and its first active window
 * returned, which is empty when no race runs.
 */
#include "game/race/event/current_race_window.h"

#include "game/core/time/time_manager.h"
#include "game/race/event/race_event_manager.h"
#include "game/social/game/leader_board_manager.h"
#include "game/social/game/tournament_backend_manager.h"

namespace qs {

RaceEventWindow CurrentRaceWindow() {
    const RaceEventConfig* linked = LinkedRaceEventConfig();
    const auto backend = TournamentBackendManager::Instance();
    if (linked && backend) {
        RaceEventWindow window;
        bool isActiveNow = false;
        const bool found = backend->TryGetCurrentOrNextRaceWindow(linked, TimeManager::GetCurrentServerDateTime(),
                                                                  window, isActiveNow);
        // A window found but not active is only the next race, so it falls through.
        if (found && isActiveNow) return window;
    }
    const auto races = RaceEventManager::Instance();
    if (!races) return {};
    races->RefreshNow();
    return races->GetActiveWindow(0);
}

}  // namespace qs
