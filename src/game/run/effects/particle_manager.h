#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(run/effects): everything.
class ParticleManager : public MonoSingleton<ParticleManager> {
public:
    void Init() {}
};

}  // namespace qs
