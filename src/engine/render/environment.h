#pragma once

#include "engine/base/math.h"

namespace qs {

/// The sky, fog and light of the world. The main camera holds the one in use.
struct Environment {
    Color skyColor{0.33f, 0.7f, 0.98f, 1};  ///< Overhead; towards the horizon the sky turns into the fog.
    Color fogColor{0.8f, 0.92f, 0.98f, 1};
    float fogStart = 45;  ///< Distances from the camera.
    float fogEnd = 170;
    Vec3 toSun{-0.42f, 0.7f, -0.58f};
    Color sunColor{0.45f, 0.42f, 0.35f, 1};
    Color ambientColor{0.69f, 0.71f, 0.76f, 1};
};

}  // namespace qs
