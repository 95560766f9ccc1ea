#pragma once

#include <vector>

#include "game/core/mono_singleton.h"
#include "game/run/wall/broken_grid.h"

namespace qs {

class LevelEndPart;
class WallSign;

/// The wall at the end of the road: its rows, and the record of which blocks are broken. The shows that it puts on
/// are in level_end_cinematics.cpp.
class LevelEnd : public MonoSingleton<LevelEnd> {
public:
    static constexpr const char* BrokenObstaclesKey = "BrokenObstacles";

    /// Front row first; `Init` builds them.
    std::vector<Ref<LevelEndPart>> LevelEndParts;
    /// The trigger behind the last row.
    Ref<Node> LevelEndFinish;
    Ref<WallSign> sign;
    /// Extra hardness, set before `Init`.
    float levelEndAdditionalMultiplier = 1;

    void Init();
    /// Gives every row its strength, times `mult`, and closes the gaps of the broken ones.
    void InitLevelEndParts(float mult);

    void RegisterBrokenObstacle(int partIndex, int obstacleIndex);
    /// Only during the run.
    void SaveBrokenObstacles() const;
    /// From 0 to 1.
    float GetCompletionPercentage() const;
    int GetCompletedPartCount() const;
    int GetTotalBrokenObstaclesCount() const;

    void SetDifficultyText();
    void MoveSignWithPlayer();

    /// Ends the level after a crash, first clearing away the rows that it has completed.
    void CheckForLevelEndPartCompletion();
    void DealPercentDamageToAllParts(float percent);
    /// Shows the scroll blocks dropping into the wall.
    void CreateScrollObstacles();
    /// Shows the whole wall standing up again; the saved record stays.
    void ResetLevelEnd();

private:
    void Update() override;

    void LoadWall();
    void InitRearrangeLevelEndParts();
    void PlaceFinish();
    void SetCompletionPercentageText();
    void SetCompletedPartsText();

    Task ClearCompletedParts();
    Task DisableLevelEndPart(Ref<LevelEndPart> part, float delay);
    void RearrangeLevelEndParts(const std::vector<Ref<LevelEndPart>>& staying = {});
    Task DamageRowByRow(float percent);
    Task ShowScrollObstacles();
    Task ShowRebuild();

    BrokenGrid brokenObstacles_;
};

}  // namespace qs
