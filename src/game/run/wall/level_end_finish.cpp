/*
 * Decides what touching the trigger behind the wall means in each game mode. `Interact` switches
 * the trigger off and then hands over to one ending: era completed, raid won or giant hunt failed.
 * In tower mode nothing more happens.
 */
#include "game/run/wall/level_end_finish.h"

#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "game/run/levels/run_progress.h"
#include "game/run/player/linear_character_controller.h"
#include "game/run/raids/giant_manager.h"
#include "game/run/raids/raid_run.h"
#include "game/run/troops/troop_manager.h"

namespace qs {
namespace {

void CompleteEra() {
    const auto game = GameManager::Instance();
    // The finish is recorded before `SuccessLevel` is called, so the ending starts from updated
    // progress.
    Progress().markFinished(game->IsRaceGameMode());
    game->SuccessLevel(0, true);
    LinearCharacterController::Instance()->SetEnabled(false);
}

void WinRaid(RaidType raidType, const std::string& source) {
    raid_run::Report("raid_success", raidType);
    raid_run::ClaimVictory(raidType, source, EnergyPayout::Points);
    raid_run::StopRun(raidType);
    TroopManager::Instance()->KillAllUnits();
    GameManager::Instance()->SuccessLevel(0);
}

}  // namespace

void LevelEndFinish::Interact(Node& /*interactor*/) {
    // A second touch would otherwise record the finish or claim the raid reward again.
    if (auto* collider = node().Require<Collider>()) collider->SetEnabled(false);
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
