#pragma once

#include "engine/physics/physics.h"

namespace qs {

/// The layer of every collider that can be shot. No troop is on it.
inline constexpr int DamagableLayer = 8;
inline constexpr LayerMask DamagableMask = MaskOf(DamagableLayer);

}  // namespace qs
