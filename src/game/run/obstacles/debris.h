#pragma once

#include "engine/base/math.h"

namespace qs {

/// How hard a block bursts, and how soon its fragments are gone.
struct Burst {
    float force = 0;
    float torque = 0;
    float shrinkDelay = 0;
    /// The least and the most.
    Vec2 shrinkSeconds;
};

/// Throws the fragments of a block that stood at `base`.
void ThrowDebris(Vec3 base, Color color, const Burst& burst);

}  // namespace qs
