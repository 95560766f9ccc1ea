/*
 * Sets up the scene for the mode in force at start-up, through one of three branches: raid, race
 * or the rest. `Init` reads the mode and keeps it, and the handler for the level's start relies on
 * that copy. Listeners to `OnDressed` must subscribe before `Init` runs, for it is raised there.
 */
#include "game/ui/screens/game_mode_manager.h"

#include "engine/ui/canvas_group.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_mode.h"
#include "game/core/util/ui_tools.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/race_navigation_bar.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float OverlayFadeSeconds = 0.2f;

void DressForRace() {
    if (const auto bar = NavigationBar::Instance()) bar->SetNavigationActive(false);
    if (const auto raceBar = RaceNavigationBar::Instance()) {
        raceBar->SetNavigationActive(true);
        raceBar->Init();
        raceBar->ShowNavigationBar();
    }
}

void DressForNormal() {
    if (const auto raceBar = RaceNavigationBar::Instance()) raceBar->DeactivateForNormalMode();
}

}  // namespace

void GameModeManager::Init() {
    currentGameMode = CurrentGameMode();
    if (IsRaid(currentGameMode)) {
        DressForRaid();
    } else if (currentGameMode == GameMode::Race) {
        DressForRace();
    } else {
        DressForNormal();
    }
    OnDressed.Invoke(currentGameMode);
    TheEvents<LevelEvents>().OnLevelStarted.Add(this, &GameModeManager::HandleOnLevelStarted);
}

void GameModeManager::DressForRaid() {
    // The `UIManager`, its pre-run panel and the main tab bar must exist by now; the race branch,
    // in contrast, passes over a bar that is missing.
    const UIManager& screens = *UIManager::Instance();
    screens.preGamePanel->GetOrAdd<CanvasGroup>().SetShown(false);
    NavigationBar::Instance()->HideNavigationBar();
}

void GameModeManager::HandleOnLevelStarted() {
    // Without raid content there is nothing to fade or to hand over.
    if (!raidUIContent) return;
    if (currentGameMode == GameMode::Tower) {
        // It stays, and from now on comes and goes with the in-run screen.
        raidUIContent->ignoreParentGroups = false;
    } else {
        Extentions::FadeCanvasOut(raidUIContent, OverlayFadeSeconds);
    }
}

}  // namespace qs
