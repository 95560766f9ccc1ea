#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "game/core/util/layers.h"

namespace qs {

class Damagable;

/// Gives a shootable object its box and puts it on the layer. Shots pass at heights from 0.9 to 1.2.
BoxCollider& AddTargetCollider(Node& node, Vec3 size, Vec3 center);

/// What can be shot within `radius`, nearest first. Hurting one of them may destroy another.
std::vector<Ref<Damagable>> DamagablesInSphere(Vec3 center, float radius);

}  // namespace qs
