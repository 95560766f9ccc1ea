#include "game/core/analytics/data_sdk_wrapper.h"

#include <algorithm>
#include <string>

#include "game/core/flow/scene_controller.h"
#include "game/core/game_manager.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/persistence/data_handler.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

constexpr int NoHero = -1;

std::string HeroName(int heroId) {
    if (heroId == NoHero) return "None";
    const auto& heroes = Config().heroDatas;
    const auto hero = std::ranges::find(heroes, heroId, &HeroData::ID);
    return hero == heroes.end() ? "None" : hero->Name;
}

/// A listener that passes a level to one of the level reports.
auto Reporting(decltype(&Analytics::LevelStarted) report) {
    return [report](int level) {
        if (!GameManager::Instance()->UsesMainChapterProgression()) return;
        const auto& selected = *DataHandler::GetData<SelectedHeroDataSO>();
        report(SaturatingAdd(level, 1), std::to_string(SceneController::Instance()->levelNo),
               {{"hero_name", HeroName(selected.SelectedHeroID)},
                {"second_hero_name", HeroName(selected.SecondSelectedHeroID)}});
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
