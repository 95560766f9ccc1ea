#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// The tutorial of the mounts.
// TODO(companions/mounts): the tutorial, and its row in the onboarding table.
class MountOnboarding : public MonoSingleton<MountOnboarding> {
public:
    void OnboardMechanic() {}
};

}  // namespace qs
