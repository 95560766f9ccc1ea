#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(progression/evolve): everything.
class EvolveManager : public MonoSingleton<EvolveManager> {
public:
    void Init() {}
};

}  // namespace qs
