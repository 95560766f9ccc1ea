#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(progression/evolve): the bodies.
class EvolveManager : public MonoSingleton<EvolveManager> {
public:
    int level = 0;
    void Init() {}
    void AddValue(int /*valueToAdd*/) {}
    void MultiplyBaseHealth(float /*factor*/) {}
};

}  // namespace qs
