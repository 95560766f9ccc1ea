#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(mine): everything.
class MineGridManager : public MonoSingleton<MineGridManager> {
public:
    void Init() {}
    void OnboardMechanic() {}
};

}  // namespace qs
