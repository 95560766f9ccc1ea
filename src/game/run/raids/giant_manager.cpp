/*
 * Tracks the giants still alive and settles the hunt. Giants report here when they die or get
 * away: an emptied list wins, an escape loses, and neither counts once the game has finished. Both
 * endings stop the run and kill the crowd before they finish the level.
 */
#include "game/run/raids/giant_manager.h"

#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/raids/giant.h"
#include "game/run/raids/raid_run.h"
#include "game/run/troops/troop_manager.h"

namespace qs {
namespace {

constexpr RaidType Raid = RaidType::GiantHunt;
constexpr float SuccessPanelDelay = 1.7f;
// Outlasts the escaping giant's shrinking, which is over after 0.55 + 1.2 = 1.75 seconds.
constexpr float FailPanelDelay = 2.3f;
constexpr float EscapeViewDistance = 20;

bool HasEnded() { return GameManager::GetGameState() == GameState::Finished; }

}  // namespace

void GiantManager::Start() {
    // Giants placed later would be neither scaled nor counted here.
    giants = Scene::Root().GetAllInChildren<Giant>();
    const float healthMultiplier = raid_run::HealthMultiplier(Raid);
    for (const auto& giant : giants) giant->SetHealthMultiplier(healthMultiplier);
}

void GiantManager::RegisterDeadGiant(Giant& giant) {
    // Leaves the list before it is tested: with two giants the first death leaves one, and the
    // hunt goes on.
    std::erase(giants, Ref<Giant>(giant));
    // The last one may still burn to death after it has got away.
    if (!giants.empty() || HasEnded()) return;

    raid_run::Report("raid_success", Raid);
    raid_run::ClaimVictory(Raid, "giant_hunt_reward", EnergyPayout::OnePointAndCurrency);
    raid_run::StopRun(Raid);
    TroopManager::Instance()->KillAllUnits();
    GameManager::Instance()->SuccessLevel(SuccessPanelDelay);
}

void GiantManager::FailHunt() {
    // Other giants may reach the target after the first.
    if (HasEnded()) return;
    raid_run::SetEnding("Hunt Failed", LevelEndScreenInterractionButtonType::Retry);
    raid_run::StopRun(Raid);
    TroopManager::Instance()->KillAllUnits();
    GameManager::Instance()->FailLevel(FailPanelDelay);

    CameraManager::Instance()->SetIndicationCamFollow(*giantMoveTarget, EscapeViewDistance);
    CameraManager::Instance()->ActivateVirtualCamera(CameraIndex::RoadPoint);
    raid_run::Report("raid_failed", Raid);
}

}  // namespace qs
