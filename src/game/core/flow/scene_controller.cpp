/*
 * Reads the level counter as the scene begins and leaves the scene by way of the loader, with or
 * without counting up. Both ways out wait for the delay, put an ended race back to normal mode and
 * cover the screen before loading.
 */
#include "game/core/flow/scene_controller.h"

#include "engine/async/wait.h"
#include "engine/scene/scene.h"
#include "game/core/flow/level_transition_panel.h"
#include "game/core/game_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "services/publisher/cloud_storage.h"

namespace qs {

void SceneController::Init() {
    levelNo = GameplaySaveScopeStorage::GetInt(GameManager::LevelNoKey, 0, GameplaySaveScope::ActiveGameplay);
    // Noted now, because the mode may fall back to normal before the counter is stored.
    playedInRace_ = InRaceMode();
    if (playedInRace_) playedCycle_ = GameplaySaveScopeStorage::TryGetCapturedRaceScope();
}

void SceneController::NextScene(float delay) { StartRoutine(LoadNextLevel(delay)); }

void SceneController::RetryScene(float delay) { StartRoutine(Reload(delay)); }

Task SceneController::LoadNextLevel(float delay) {
    co_await Seconds(delay);
    GameManager::Instance()->SaveNormalModeIfRaceEventEnded();
    GameManager::Instance()->hooks.tryShowInterstitial();
    co_await CoverScreen();
    // Another routine may have begun a load during the fade. Stopping here keeps two calls from
    // counting one level twice.
    if (Scene::IsLoading()) co_return;

    levelNo = SaturatingAdd(levelNo, 1);
    // Stored before the load, since the next scene's Init reads the counter back from the save.
    StoreLevelNo();
    Slot<CloudStorage>().Save();
    Scene::Load(SceneName::Loader);
}

Task SceneController::Reload(float delay) {
    co_await Seconds(delay);
    GameManager::Instance()->SaveNormalModeIfRaceEventEnded();
    co_await CoverScreen();
    Scene::Load(SceneName::Loader);
}

Task SceneController::CoverScreen() {
    LevelTransitionPanel::Instance()->FadePanelIn();
    co_await Seconds(LevelTransitionPanel::FadeSeconds);
}

/// The active scope will not do: by now the race may have ended, or its next cycle begun.
void SceneController::StoreLevelNo() const {
    if (!playedInRace_) {
        GameplaySaveScopeStorage::SetInt(GameManager::LevelNoKey, levelNo, GameplaySaveScope::NormalProfile);
    } else if (GameplaySaveScopeStorage::TryGetCapturedRaceScope() == playedCycle_) {
        // If another cycle has been captured meanwhile, the number is dropped rather than written
        // into that cycle's save.
        GameplaySaveScopeStorage::SetInt(GameManager::LevelNoKey, levelNo, GameplaySaveScope::RaceEvent);
    }
}

}  // namespace qs
