#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/run/combat/interactable.h"
#include "game/run/wall/wall_layout.h"
#include "game/run/wall/wall_rules.h"

namespace qs {

class BreakableObstacle;

/// One row of the wall. Its own collider is a barrier across the whole road, so that a gap between the blocks lets
/// nobody through: touching it counts as touching a block that still stands.
class LevelEndPart : public Interactable {
public:
    /// Left to right.
    std::vector<Ref<BreakableObstacle>> breakableObstacles;
    /// Its configured strength, before all multipliers.
    int rowHealth = 5;
    /// The health of each of its blocks.
    int actualValue = 1;
    SpawnIndexes entitySpawnIndexes;
    /// Hidden, since it was broken before.
    bool isDisabled = false;
    /// Its last block broke in this level.
    bool isCompleted = false;

    /// Stands all its blocks up with that health.
    void Init(int blockHealth);
    void InitDisableObstacle(int index);
    /// Makes its fill and its barrier agree with its blocks.
    void ShowProgress();
    /// Gives it its looks, as far as they can be made out from that distance.
    void RevealAt(float distance);

    bool AreAllObstaclesBroken() const { return GetBrokenObstacleCount() == Count(breakableObstacles); }
    int GetBrokenObstacleCount() const;
    void RegisterBrokenObstacle(BreakableObstacle& obstacle);
    void DealPercentDamage(float percent);
    void ResetBreakableObstacles();
    /// Spins its ground away and sinks, and then hides.
    Task Sink();

    /// Puts the scroll block in place of one that stands, at once or with a show.
    void InitCreateScrollObstle();
    Task CreateScrollObstle(int rowIndex);

    void Interact(Node& interactor) override;
    bool IsWallPiece() const override { return true; }

private:
    void ShowModels();
    void LaunchCompletedAnimation();
    float BrokenShare() const;
    Ref<BreakableObstacle> BlockToReplace() const;
    BreakableObstacle& SwapInScrollBlock(BreakableObstacle& replaced);

    RowView view_;
    Tween groundShake_;
    bool showsLabels_ = false;
};

}  // namespace qs
