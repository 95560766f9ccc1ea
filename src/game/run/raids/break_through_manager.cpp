/*
 * Sets the strength of the wall for both raids against it and plays out their defeat. The two
 * failure calls differ only in raid type and text; the shared routine reports the loss, prepares
 * the finish panel, stops the run and then fails the level.
 */
#include "game/run/raids/break_through_manager.h"

#include "game/core/game_manager.h"
#include "game/run/combat/shooter.h"
#include "game/run/raids/raid_run.h"
#include "game/run/wall/level_end.h"

namespace qs {
namespace {

constexpr float LeastMultiplier = 0.7f;
constexpr float MostMultiplier = 4;
constexpr float RaidWallHardness = 1.5f;
constexpr float FailPanelDelay = 1;

}  // namespace

void BreakThroughManager::AdjustLevelEnd() {
    const bool isTimeTravel = GameManager::Instance()->gameMode == GameMode::TimeTravel;
    const float healthMultiplier = raid_run::HealthMultiplier(
        isTimeTravel ? RaidType::TimeTravel : RaidType::BreakThrough, LeastMultiplier, MostMultiplier);
    // With the multiplier kept between 0.7 and 4, the wall gets 1.05 to 6 times its health.
    LevelEnd::Instance()->InitLevelEndParts(healthMultiplier * RaidWallHardness);
}

void BreakThroughManager::FailBreakThrough() { Fail(RaidType::BreakThrough, "Break Through Failed"); }

void BreakThroughManager::FailTimeTravel() { Fail(RaidType::TimeTravel, "Time Travel Failed"); }

void BreakThroughManager::Fail(RaidType raidType, std::string text) {
    raid_run::Report("raid_failed", raidType);
    raid_run::SetEnding(std::move(text), LevelEndScreenInterractionButtonType::Retry);
    raid_run::StopRun(raidType);
    // Only the shooter may be absent at the crash; the other singletons used here must exist.
    if (const auto shooter = Shooter::Instance()) shooter->DeactivateShooter();
    GameManager::Instance()->OnCrashedIntoLevelEndObstacle.Invoke();
    GameManager::Instance()->FailLevel(FailPanelDelay);
}

}  // namespace qs
