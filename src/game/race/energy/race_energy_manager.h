#pragma once

#include <string>

#include "game/core/mono_singleton.h"

namespace qs {

/// The energy that race levels cost.
// TODO(race/energy): the balance, its regeneration and its display. Only tests clear `canAfford`.
class RaceEnergyManager : public MonoSingleton<RaceEnergyManager> {
public:
    bool isInitialized = false;
    bool canAfford = true;

    void Init() { isInitialized = true; }
    bool CanAffordRace() const { return canAfford; }
    bool TryConsumeForRace(const std::string& /*source*/) { return canAfford; }
};

}  // namespace qs
