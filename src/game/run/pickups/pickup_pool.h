#pragma once

#include <map>

#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"
#include "game/run/pickups/collectable.h"

namespace qs {

/// Race coins in a race, else money.
PickupKind IncomePickup();

/// Makes the pickups when they are first needed, and reuses them.
class PickupPool : public MonoSingleton<PickupPool> {
public:
    /// An upright piece of its usual size.
    Collectable& Spawn(PickupKind kind, Vec3 position);
    void Despawn(Collectable& piece);

private:
    std::map<PickupKind, BasicPool<Collectable>> pools_;
};

}  // namespace qs
