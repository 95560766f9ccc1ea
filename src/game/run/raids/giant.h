#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/run/raids/raid_enemy.h"

namespace qs {

class Text;
class Troop;

/// The quarry of a hunt. It flees down the road with a troop in each hand, and lets go of one at half its health and
/// of the other as it dies.
class Giant final : public RaidEnemy {
public:
    using RaidEnemy::RaidEnemy;

    Ref<Troop> leftHandTroop;
    Ref<Troop> rightHandTroop;
    Ref<Text> healthText;
    /// The world x between which it drifts.
    Vec2 xMoveRange;

    void SetHealthMultiplier(float multiplier) override;

private:
    void Start() override;
    void HandleOnLevelStarted();
    void MoveHorizontalyRandomlyInRage();
    void Escape();

    void HandleHit() override;
    void ShowHealth() const;
    void HandleTroopDrop();
    void DropTroop(Troop& troop);
    void Die();

    Sequence xMoveSequence;
    /// The player's, so that the gap between them stays as it is.
    float movementSpeed = 0;
    int droopedTroopsCount = 0;
};

}  // namespace qs
