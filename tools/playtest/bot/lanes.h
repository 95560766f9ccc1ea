#pragma once

#include "engine/base/math.h"

namespace qs::bot {

/// The x at which a sensible player would run now: towards what pays, away from what hurts.
float BestLane(Vec3 player, Vec2 bounds);

/// Whether the road's last things are behind it, and only the wall is left to steer for.
bool IsOnlyTheWallAhead(Vec3 player);

}  // namespace qs::bot
