#pragma once

#include "engine/base/math.h"

namespace qs::bot {

/// The x at which a sensible player would run now: towards what pays, away from what hurts.
float BestLane(Vec3 player, Vec2 bounds);

}  // namespace qs::bot
