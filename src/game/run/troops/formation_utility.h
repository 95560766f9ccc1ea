#pragma once

#include "engine/base/math.h"

/// Places on rings around a centre; ring r holds r times as many as the first.
namespace qs::FormationUtility {

struct RingSlot {
    int ring = 1;
    int slot = 0;
};

/// The place that follows `totalElements` taken ones.
RingSlot GetCircularFormationData(int initialRingCapacity, int totalElements);

/// Where that place lies on the ground, with rings `radius` apart and each starting at the angle `radianOffset`.
Vec3 GetCircularPosition(int totalElements, int initialRingCapacity, float radius, float radianOffset);

}  // namespace qs::FormationUtility
