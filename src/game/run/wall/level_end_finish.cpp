#include "game/run/wall/level_end_finish.h"

#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/energy/energy_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/race/raids/raids_panel.h"
#include "game/run/player/gm_player.h"
#include "game/run/player/linear_character_controller.h"
#include "game/run/raids/giant_manager.h"
#include "game/run/troops/troop_manager.h"
#include "game/ui/recommendations/recommendations_manager.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

void CompleteEra() {
    const auto game = GameManager::Instance();
    const auto chapters = ChapterManager::Instance();
    chapters->isChapterFinished = !game->IsRaceGameMode();
    if (game->IsRaceGameMode()) chapters->isRaceChapterFinished = true;
    game->SuccessLevel(0, true);
    LinearCharacterController::Instance()->SetEnabled(false);
}

void WinRaid(RaidType raidType, const std::string& source) {
    const auto raids = RaidsPanel::Instance();
    raids->UseRaidTicket(raidType);
    const int difficulty = raids->GetRaidDifficultyLevel(raidType);
    const auto rewards = raids->GetRaidRewards(raidType, difficulty);
    Analytics::Event("raid_success", AnalyticsLevel(),
                     {{"raid_difficulty", difficulty}, {"raid_type", EnumName(raidType)}});
    raids->IncrementRaidDifficultyLevel(raidType);

    for (const auto& [currency, count] : rewards) {
        if (currency == CurrencyType::Energy) {
            EnergyManager::Instance()->AddEnergy(count, source);
        } else {
            CurrencyManager::Instance()->AddCurrency(currency, count, source);
        }
    }
    RecommendationsManager::SaveSceneStartActionIndex(RecommendationsManager::FirstRaidAction +
                                                      static_cast<int>(raidType));

    LinearCharacterController::Instance()->SetEnabled(false);
    GameManager::Instance()->OnPlayerFinishedLevel.Invoke();
    GMPlayer::Instance()->DisablePlayer();
    TroopManager::Instance()->KillAllUnits();
    GameManager::Instance()->SuccessLevel(0);
}

}  // namespace

void LevelEndFinish::Interact(Node& /*interactor*/) {
    node().Get<Collider>()->SetEnabled(false);
    switch (GameManager::Instance()->gameMode) {
        case GameMode::Normal:
        case GameMode::Race: return CompleteEra();
        case GameMode::BreakThrough: return WinRaid(RaidType::BreakThrough, "break_through_reward");
        case GameMode::TimeTravel: return WinRaid(RaidType::TimeTravel, "time_travel_reward");
        case GameMode::GiantHunt: return GiantManager::Instance()->FailHunt();
        case GameMode::Tower: return;
    }
}

}  // namespace qs
