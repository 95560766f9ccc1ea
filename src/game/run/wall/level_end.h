#pragma once

#include <vector>

#include "game/core/mono_singleton.h"

namespace qs {

class LevelEndPart;

// TODO(run/wall): the bodies.
/// The wall at the end of the road: its rows, and the record of which blocks are broken.
class LevelEnd : public MonoSingleton<LevelEnd> {
public:
    static constexpr const char* BrokenObstaclesKey = "BrokenObstacles";

    void Init() {}
    void InitLevelEndParts(float /*mult*/) {}
    void CreateScrollObstacles() {}
    void DealPercentDamageToAllParts(float /*percent*/) {}
    void ResetLevelEnd() {}
    float GetCompletionPercentage() const { return 0; }

    std::vector<Ref<LevelEndPart>> LevelEndParts;
    /// The trigger behind the last row.
    Ref<Node> LevelEndFinish;
    float levelEndAdditionalMultiplier = 1;
};

}  // namespace qs
