#pragma once

#include "engine/base/math.h"

namespace qs {

/// The sky, fog and light of the world. The main camera holds the one in use.
struct Environment {
    Color skyColor{0.33f, 0.7f, 0.98f, 1};  ///< Overhead; towards the horizon the sky turns into the fog.
    Color fogColor{0.8f, 0.92f, 0.98f, 1};
    float fogStart = 45;  ///< Distances from the camera.
    float fogEnd = 170;
    Vec3 toSun{-0.45f, 0.78f, -0.43f};
    Color sunColor{0.44f, 0.41f, 0.34f, 1};
    Color ambientColor{0.66f, 0.68f, 0.74f, 1};
};

}  // namespace qs
