#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(run/environment): everything.
class EnvironmentManager : public MonoSingleton<EnvironmentManager> {
public:
    void Init() {}
};

}  // namespace qs
