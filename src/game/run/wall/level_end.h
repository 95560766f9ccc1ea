#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(run/wall): everything.
class LevelEnd : public MonoSingleton<LevelEnd> {
public:
    void Init() {}
};

}  // namespace qs
