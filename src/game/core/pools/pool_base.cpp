/*
 * Disables the colliders found under a node; `include` decides whether inactive ones count.
 */
#include "game/core/pools/pool_base.h"

#include "engine/physics/collider.h"

namespace qs::detail {

void CloseColliders(Node& node, Include include) {
    for (const Ref<Collider>& collider : node.GetAllInChildren<Collider>(include)) collider->SetEnabled(false);
}

}  // namespace qs::detail
