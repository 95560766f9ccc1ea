#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(race/energy): everything.
class RaceEnergyManager : public MonoSingleton<RaceEnergyManager> {
public:
    void Init() {}
};

}  // namespace qs
