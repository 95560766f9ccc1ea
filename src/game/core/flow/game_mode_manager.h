#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(core/flow): everything.
class GameModeManager : public MonoSingleton<GameModeManager> {
public:
    void Init() {}
};

}  // namespace qs
