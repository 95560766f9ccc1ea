#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(ui/onboarding): everything.
class SceneStartActionsManager : public MonoSingleton<SceneStartActionsManager> {
public:
    void Init() {}
};

}  // namespace qs
