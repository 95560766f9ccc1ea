#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(core/energy): everything.
class EnergyTimer : public MonoSingleton<EnergyTimer> {
public:
    void Init() {}
};

}  // namespace qs
