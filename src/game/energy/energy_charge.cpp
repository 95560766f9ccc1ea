/*
 * Works out a recharge from two moments alone, without reading a clock or storing anything.
 */
#include "game/energy/energy_charge.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace qs {

EnergyCharge CatchUp(EnergyCharge stored, DateTime now, int capacity, float interval) {
    // A remote record may leave the interval at 0.
    interval = std::max(interval, 1.f);
    if (stored.energy >= capacity) return {stored.energy, DateTime::Min()};
    if (stored.nextReady == DateTime::Min()) return {stored.energy, now.AddSeconds(interval)};

    // Measured from the charge's start: due 12:00, interval 600, now 12:25 gives 2100 seconds, 3
    // points and 300 over, so the next is due 12:30.
    const auto charging = static_cast<float>((now - stored.nextReady.AddSeconds(-interval)).TotalSeconds());
    const int points = FloorToInt(charging / interval);
    if (points < 1) return stored;

    const int energy = std::min(SaturatingAdd(stored.energy, points), capacity);
    if (energy == capacity) return {energy, DateTime::Min()};
    return {energy, now.AddSeconds(interval - std::fmod(charging, interval))};
}

}  // namespace qs
