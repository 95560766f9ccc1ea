#pragma once

#include "engine/base/date_time.h"

namespace qs {

/// A balance, and when its next point falls due: the smallest date-time while none is charging.
struct EnergyCharge {
    int energy = 0;
    DateTime nextReady;
};

/// Credits the points that fell due up to `now`, one each `interval` seconds and no further than `capacity`.
EnergyCharge CatchUp(EnergyCharge stored, DateTime now, int capacity, float interval);

}  // namespace qs
