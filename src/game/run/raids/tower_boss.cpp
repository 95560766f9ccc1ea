/*
 * Runs a boss fight as a race between a walk and a health bar. The level's start sets off a steady
 * walk to the crowd; if hits bring the health to zero first, the floor is won, and if the walk
 * completes first, it is lost. Two flags, one for each outcome, shut out the other, so a floor
 * ends only once. Both endings set the panel's text and stop the run before the game manager hears
 * the result.
 */
#include "game/run/raids/tower_boss.h"

#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/raids/raid_run.h"
#include "game/run/raids/tower_ui.h"
#include "game/run/troops/troop_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

constexpr RaidType Raid = RaidType::Tower;
/// From here its weapon reaches the crowd.
constexpr float AttackZ = 5;
constexpr float WindUpDelay = 0.15f;
/// From the start of the clip "Attack" to its blow.
constexpr float BlowSeconds = 0.45f;
constexpr float SuccessPanelDelay = 1.7f;
constexpr float FailPanelDelay = 2.3f;

}  // namespace

void TowerBoss::Start() {
    Destroyable::Init();
    SetHealthMultiplier(raid_run::HealthMultiplier(Raid));
    // The bar takes its range from the health as it stands here, so the multiplier has to come
    // first.
    TowerUI::Instance()->InitHealthUI(health);
    GameManager::Instance()->OnLevelStarted.Add(this, &TowerBoss::StartMoving);
}

void TowerBoss::StartMoving() {
    Log::Info("Boss Start Moving");
    moveTween = Tween::MoveZ(this, AttackZ, moveDuration).SetEase(Ease::Linear).OnComplete(this, &TowerBoss::Attack);
    animator_->SetTrigger("Walk");
}

void TowerBoss::HandleHit() {
    if (hasAttacked) return;
    Flash();
    if (IsInjured()) animator_->SetBool("IsInjured", true);
    if (health <= 0) Die();
    TowerUI::Instance()->UpdateHealthUI(health);
}

void TowerBoss::Die() {
    // The exchange sets the flag while testing it, so a second hit at zero health cannot claim the
    // victory twice.
    if (hasAttacked || std::exchange(isDead, true)) return;
    // Otherwise the falling boss would slide on towards the crowd.
    moveTween.Kill();
    Fall();
    SuccessTowerFloor();
}

void TowerBoss::SuccessTowerFloor() {
    // Reported before the claim, which raises the difficulty, so that the event names the floor
    // just played.
    Analytics::Event("tower_floor_cleared", AnalyticsLevel(), {{"tower_floor", Raids().difficultyLevel(Raid)}});
    raid_run::ClaimVictory(Raid, "tower_reward", EnergyPayout::OnePointAndCurrency);
    raid_run::SetEnding("Floor Cleared", LevelEndScreenInterractionButtonType::Continue);
    raid_run::StopRun(Raid);
    TroopManager::Instance()->KillAllUnits();
    GameManager::Instance()->SuccessLevel(SuccessPanelDelay);
}

void TowerBoss::Attack() {
    if (isDead || std::exchange(hasAttacked, true)) return;
    FailTowerFloor();
    StartRoutine(Strike());
}

void TowerBoss::FailTowerFloor() {
    raid_run::SetEnding("Floor Failed", LevelEndScreenInterractionButtonType::Retry);
    raid_run::StopRun(Raid);
    GameManager::Instance()->FailLevel(FailPanelDelay);
}

Task TowerBoss::Strike() {
    TroopManager::Instance()->KillAllUnits();
    // The blow lands 0.15 + 0.45 = 0.6 seconds after the crowd is killed, well before the fail
    // panel's 2.3.
    co_await Seconds(WindUpDelay);
    animator_->SetTrigger("Attack");
    co_await Seconds(BlowSeconds);
    SpawnEffect(Scene::Root(), "boss_blow", Axis::Up, 3);
    CameraManager::Instance()->ShakeCamera(0.5f, 0.8f);
    PlaySound(Sound::MagicalExplosion, 0, 1, 0.6f);
}

}  // namespace qs
