/*
 * Ties shootable objects to one physics layer, so that a sphere query over that layer's mask finds
 * them.
 */
#include "game/run/combat/damagable_layer.h"

#include "game/run/combat/damagable.h"

namespace qs {

BoxCollider& AddTargetCollider(Node& node, Vec3 size, Vec3 center) {
    node.layer = DamagableLayer;
    return node.Add<BoxCollider>(size, center);
}

std::vector<Ref<Damagable>> DamagablesInSphere(Vec3 center, float radius) {
    std::vector<Ref<Damagable>> targets;
    for (const auto& collider : Physics::OverlapSphere(center, radius, DamagableMask)) {
        // A collider counts only if its own node has the Damagable.
        if (auto* target = collider->node().Get<Damagable>()) targets.push_back(target);
    }
    return targets;
}

}  // namespace qs
