#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(core/energy): everything.
class EnergyManager : public MonoSingleton<EnergyManager> {
public:
    void Init() {}
};

}  // namespace qs
