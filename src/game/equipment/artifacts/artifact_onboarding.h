#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// The tutorial of the artifacts.
// TODO(equipment/artifacts): the tutorial, and its row in the onboarding table.
class ArtifactOnboarding : public MonoSingleton<ArtifactOnboarding> {
public:
    void OnboardMechanic() {}
};

}  // namespace qs
