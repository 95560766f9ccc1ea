/*
 * Looks at the network at `Init` and on the level events, and opens the panel with the game's time
 * stopped when there is none. The panel does not watch for the network's return: it stays until a
 * press of Retry finds it reachable.
 */
#include "game/ui/connection/no_connection_panel.h"

#include "engine/base/time.h"
#include "engine/ui/canvas_group.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "services/publisher/connectivity.h"

namespace qs {

void NoConnectionPanel::Init() {
    LevelEvents& events = TheEvents<LevelEvents>();
    for (Event<int>* event : {&events.OnLevelStarted, &events.OnLevelFailed, &events.OnLevelSuccess}) {
        event->Add(this, &NoConnectionPanel::CheckInternetConnection);
    }
    CheckInternetConnection();
}

void NoConnectionPanel::CheckInternetConnection() {
    // Checks can come while the panel is up, and those leave it as it is.
    if (!Slot<Connectivity>().reachable && !isPanelOpen) OpenPanel();
}

void NoConnectionPanel::OpenPanel() {
    isPanelOpen = true;
    canvasGroup->SetShown(true);
    Time::SetScale(0);
}

void NoConnectionPanel::ClosePanel() {
    isPanelOpen = false;
    canvasGroup->SetShown(false);
    Time::SetScale(1);
}

void NoConnectionPanel::TryCLosePanel() {
    if (Slot<Connectivity>().reachable) ClosePanel();
}

}  // namespace qs
