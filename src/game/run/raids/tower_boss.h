#pragma once

#include "engine/tween/tween.h"
#include "game/run/raids/raid_enemy.h"

namespace qs {

/// Runs a floor of the tower: the crowd stands its ground, and must bring the boss down before it arrives.
class TowerBoss final : public RaidEnemy {
public:
    using RaidEnemy::RaidEnemy;

    /// Seconds of its walk to the crowd.
    float moveDuration = 2;

private:
    void Start() override;
    void StartMoving();
    void HandleHit() override;
    void Die();
    void Attack();
    Task Strike();
    static void SuccessTowerFloor();
    static void FailTowerFloor();

    Tween moveTween;
    bool isDead = false;
    bool hasAttacked = false;
};

}  // namespace qs
