#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(core/flow): everything.
class LevelManager : public MonoSingleton<LevelManager> {
public:
    void Init() {}
};

}  // namespace qs
