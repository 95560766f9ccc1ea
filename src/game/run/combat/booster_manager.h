#pragma once

#include <array>

#include "engine/scene/node.h"

namespace qs {

/// Three booster tiles on the in-run screen: double, bouncing and explosive shot. Nothing grants a booster, so no scene
/// shows them.
/// It is kept for the boosters to come.
class BoosterManager : public Component {
public:
    /// The picture on each tile, until it has flown off.
    std::array<Ref<Node>, 3> icons;

    /// Throws a tile's picture at the player. Any index past 1 means the explosive shot.
    void AnimatePowerUpGain(int index);
};

BoosterManager& BuildBoosters(Node& gamePanel);

}  // namespace qs
