#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// The tutorial of the artifacts: the gear tab, the artifacts' page, the chests, the reveal, and unlocking and
/// starring up the first artifact. It prepares what that takes, and counts as done once that artifact has a star.
class ArtifactOnboarding : public MonoSingleton<ArtifactOnboarding> {
public:
    static constexpr int TutorialArtifactId = 0;

    void OnboardMechanic();
};

}  // namespace qs
