/*
 * Fits the scene's interface to the game mode. `Init` copies the mode from the game manager, so
 * that must be set beforehand, then dresses the scene for a raid, the race or normal play and
 * subscribes to the level start. In a raid, dressing also creates the overlay that the level-start
 * handler later fades out or, in the tower, keeps.
 */
#include "game/core/flow/game_mode_manager.h"

#include "engine/scene/prefab.h"
#include "engine/ui/canvas_group.h"
#include "game/core/flow/raid_overlay.h"
#include "game/core/game_manager.h"
#include "game/core/util/ui_tools.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/run/finish/ui_level_finish_panel.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/race_navigation_bar.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float OverlayFadeSeconds = 0.2f;

const char* CompletedText(GameMode raid) {
    switch (raid) {
        case GameMode::GiantHunt: return "Hunt Completed!";
        case GameMode::BreakThrough: return "Break Through Completed!";
        case GameMode::Tower: return "Floor Completed!";
        // Serves the remaining raid mode; `Init` tests `IsRaid` before the text is asked for, so
        // normal play and the race do not reach it.
        default: return "Time Travel Completed!";
    }
}

/// It outlives scenes. In the first one it is not ready yet, and the start-up switches it later.
void SwitchRaceEnergy(bool enabled) {
    if (const auto energy = RaceEnergyManager::Instance(); energy && energy->isInitialized) energy->SetEnabled(enabled);
}

// A bar that the scene lacks is skipped, whereas `DressForRaid` needs its screens, navigation bar
// and finish panel to exist.
void DressForRace() {
    if (const auto bar = NavigationBar::Instance()) bar->SetNavigationActive(false);
    if (const auto raceBar = RaceNavigationBar::Instance()) {
        raceBar->SetNavigationActive(true);
        raceBar->Init();
        raceBar->ShowNavigationBar();
    }
    SwitchRaceEnergy(true);
}

// Turns off only what belongs to the race; `NavigationBar` is left as it stands.
void DressForNormal() {
    if (const auto raceBar = RaceNavigationBar::Instance()) raceBar->DeactivateForNormalMode();
    SwitchRaceEnergy(false);
}

}  // namespace

void GameModeManager::Init() {
    GameManager& game = *GameManager::Instance();
    currentGameMode = game.gameMode;
    if (IsRaid(currentGameMode)) {
        DressForRaid();
    } else if (currentGameMode == GameMode::Race) {
        DressForRace();
    } else {
        DressForNormal();
    }
    game.OnLevelStarted.Add(this, &GameModeManager::HandleOnLevelStarted);
}

void GameModeManager::DressForRaid() {
    const UIManager& screens = *UIManager::Instance();
    screens.preGamePanel->GetOrAdd<CanvasGroup>().SetShown(false);
    // Built under the in-run panel and kept in `raidUIContent`, which the level start uses to find
    // it again.
    raidUIContent = Instantiate(BuildRaidOverlay, *screens.gamePanel, currentGameMode);
    NavigationBar::Instance()->HideNavigationBar();
    UILevelFinishPanel::Instance()->SetLevelFinishPanelSettings({
        .interractionButtonType = LevelEndScreenInterractionButtonType::Retry,
        .progressBarEnabled = false,
        .recommendationLabelsEnabled = false,
        .levelCompletedText = CompletedText(currentGameMode),
    });
}

void GameModeManager::HandleOnLevelStarted() {
    // Without a raid no overlay was created, so a start in normal play or the race ends here.
    if (!raidUIContent) return;
    if (currentGameMode == GameMode::Tower) {
        // It stays, and from now on comes and goes with the in-run screen.
        raidUIContent->ignoreParentGroups = false;
    } else {
        Extentions::FadeCanvasOut(raidUIContent, OverlayFadeSeconds);
    }
}

}  // namespace qs
