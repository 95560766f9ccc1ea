#include "game/run/combat/target_selector.h"

#include "game/run/combat/damagable.h"
#include "game/run/combat/damagable_layer.h"

namespace qs {

void TargetSelector::Update() {
    const auto hit = Physics::Raycast(node().Position(), Axis::Forward, range, DamagableMask);
    if (!hit) {
        // The handle, unlike the reference, still tells of a target that has been destroyed since.
        if (std::exchange(currentTarget, {}).GetHandle() != Handle{}) OnTargetDeselected.Invoke();
        return;
    }
    auto* target = hit->collider->node().Get<Damagable>();
    if (!target || target == currentTarget.Get()) return;
    currentTarget = target;
    OnTargetSelected.Invoke(*target);
}

}  // namespace qs
