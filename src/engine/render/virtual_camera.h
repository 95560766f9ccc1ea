#pragma once

#include "engine/scene/node.h"

namespace qs {

/// A place to look from, and the lens to look through.
struct Shot {
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;
};

/// One way of looking at the world, which a `CameraRig` can blend to. Without targets it is where its node is.
class VirtualCamera final : public Component {
public:
    Ref<Node> follow;
    Vec3 followOffset;
    Ref<Node> lookAt;
    Vec3 aimOffset;
    /// How much of a target's position counts on each axis: with x 0 it stays over the middle of the road.
    Vec3 tracking{1, 1, 1};
    /// Seconds in which it makes up most of a target's move, on each axis.
    Vec3 damping;
    float fieldOfView = 60;

    /// The strength of the shake; at 1 it swings by about a degree.
    float amplitudeGain = 0;

    // Framing on top of the aim.
    float tilt = 0;       ///< Degrees down.
    float pan = 0;        ///< Degrees to the right.
    float zoomScale = 1;  ///< Multiplies the field of view.

    /// Moves its node after the targets. Without `seconds` it catches up at once.
    void Track(float seconds = std::numeric_limits<float>::infinity());
    Shot GetShot() const;

private:
    Vec3 followed_, aimedAt_;  ///< The targets' positions, damped.
};

}  // namespace qs
