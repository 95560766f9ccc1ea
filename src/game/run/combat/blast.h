#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace qs {

class Damagable;

enum class BlastKind { Fire, Electric, Poison, Sparkle };

/// Shows and sounds a blast, slows time for a moment, and returns what it reaches. Hurting one may destroy another.
std::vector<Ref<Damagable>> SetOffBlast(BlastKind kind, Vec3 position);

/// Whether a target that a blast reached is still in the scene.
bool IsStanding(Ref<Damagable> target);

}  // namespace qs
