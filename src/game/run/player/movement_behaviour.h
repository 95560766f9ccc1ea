#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace qs {

/// Authored moves for a road piece, for whoever wires them up.
/// Nothing in the game uses it yet.
class MovementBehaviour : public Component {
public:
    struct Movement {
        /// The local offset to travel.
        Vec3 axis;
        float moveTime = 0;

        /// Moves each axis with an offset on its own, at an even pace.
        void ExecuteMovement(Node& target) const;
    };

    std::vector<Movement> Movements;
};

}  // namespace qs
