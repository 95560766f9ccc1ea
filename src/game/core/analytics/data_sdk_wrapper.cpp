/*
 * Subscribes to the three level events of GameManager at Start and forwards each to its analytics
 * report through one shared listener.
 */
#include "game/core/analytics/data_sdk_wrapper.h"

#include <algorithm>
#include <string>

#include "game/core/flow/scene_controller.h"
#include "game/core/game_manager.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

/// A listener that passes a level to one of the level reports.
auto Reporting(decltype(&Analytics::LevelStarted) report) {
    // The progression check, the level number and the hero names are read when the event fires, so
    // they describe that moment and not the subscription.
    return [report](int level) {
        const GameManager& game = *GameManager::Instance();
        if (!game.UsesMainChapterProgression()) return;
        // The level goes out one higher, so 0 is reported as 1, and the largest int stays as it
        // is.
        report(SaturatingAdd(level, 1), std::to_string(SceneController::Instance()->levelNo),
               {{"hero_name", game.hooks.selectedHeroName(0)}, {"second_hero_name", game.hooks.selectedHeroName(1)}});
    };
}

}  // namespace

void DataSDKWrapper::Start() {
    GameManager& game = *GameManager::Instance();
    game.OnLevelStarted.Add(this, Reporting(Analytics::LevelStarted));
    game.OnLevelFailed.Add(this, Reporting(Analytics::LevelFailed));
    game.OnLevelSuccess.Add(this, Reporting(Analytics::LevelCompleted));
}

}  // namespace qs
