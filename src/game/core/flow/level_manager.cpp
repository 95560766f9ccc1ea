/*
 * Turns the level counter and the game mode into a placed level, and measures progress against
 * stored marks. Init reads the marks from the active save scope, copies the counter from the scene
 * controller and lets a hook place the chosen template. SceneController has to run its own Init
 * first, or the copied counter is still 0.
 */
#include "game/core/flow/level_manager.h"

#include <string>
#include <vector>

#include "engine/base/assets.h"
#include "game/core/asset_kinds.h"
#include "game/core/flow/level_index.h"
#include "game/core/flow/level_lists.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"

namespace qs {

constexpr std::string_view LevelListsPath = "data/level_lists.json";
const AssetKind AssetKinds[] = {AssetKind::Record<LevelLists>(LevelListsPath)};

namespace {

const std::vector<std::string>& TemplatesOf(GameMode mode) {
    const LevelLists& lists = LoadAsset<LevelLists>(LevelListsPath);
    switch (mode) {
        case GameMode::GiantHunt: return lists.giantHunt;
        case GameMode::BreakThrough:
        case GameMode::TimeTravel: return lists.breakThrough;
        case GameMode::Tower: return lists.tower;
        // Race mode lands here too, so it plays the normal list.
        default: return lists.normal;
    }
}

/// How far a stored counter has come, whatever the save holds.
int Since(int then, int now) { return SaturateToInt(static_cast<double>(now) - then); }

}  // namespace

void LevelManager::Init() {
    constexpr auto Scope = GameplaySaveScope::ActiveGameplay;
    previousWorldCompleteLevel = GameplaySaveScopeStorage::GetInt("PreviousWorldCompleteLevel", 0, Scope);
    previousWorldPrestigeLevel = GameplaySaveScopeStorage::GetInt("PreviousWorldPrestigeLevel", 0, Scope);
    levelNo = SceneController::Instance()->levelNo;

    const GameMode mode = GameManager::Instance()->gameMode;
    const auto& templates = TemplatesOf(mode);
    const auto index = GetNormalizedLevelNo(mode, levelNo, Count(templates), Config().loopOffsetFromLastLevel);
    const auto placeLevel = GameManager::Instance()->hooks.placeLevel;
    // With no index or no hook, currentLevel_ stays empty. An index that is present lies below the
    // template count, so it needs no further bounds check.
    if (index && placeLevel) currentLevel_ = placeLevel(templates[*index]).Add<Level>();
}

int LevelManager::GetWorldPlayedLevelCount() const {
    // Reads the live counter, which moves on when the scene is left, while the levelNo copy stays.
    // A mark of 10 and a counter of 14 give 14 - 10 - 1 = 3.
    return SaturatingAdd(Since(previousWorldCompleteLevel, SceneController::Instance()->levelNo), -1);
}

int LevelManager::GetWorldPrestigeCount() const {
    return Since(previousWorldPrestigeLevel, GameManager::Instance()->hooks.prestigeLevel());
}

int LevelManager::GetPlayedLevelCountAfterPrestige() const {
    return Since(GameManager::Instance()->hooks.lastPrestigeLevel(), SceneController::Instance()->levelNo);
}

}  // namespace qs
