/*
 * Gives a wall block a scroll reward, paid once its health is gone.
 */
#pragma once

#include <vector>

#include "game/run/wall/breakable_obstacle.h"

namespace qs {

/// A block that also pays scrolls.
class ScrollBreakableObstacle : public BreakableObstacle {
public:
    ScrollBreakableObstacle() : BreakableObstacle(BreakableObstacleSize::Medium) {}

    // Zero pays nothing, though the scrolls on the model still fly off.
    int scrollCount = 0;

    void HandleOnHealthFinished() override;

private:
    Model& BuildModel(Node& parent) override;
    void GiveScrolls();

    std::vector<Ref<Collectable>> scrolls_;
};

}  // namespace qs
