#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(core/flow): everything.
class LevelTransitionPanel : public MonoSingleton<LevelTransitionPanel> {
public:
    void Init() {}
};

}  // namespace qs
