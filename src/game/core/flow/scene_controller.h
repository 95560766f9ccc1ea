#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(core/flow): everything.
class SceneController : public MonoSingleton<SceneController> {
public:
    void Init() {}
};

}  // namespace qs
