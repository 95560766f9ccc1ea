#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// The mounts' tutorial: from an empty stable, a star of the content level, one chest and one mount to ride. A player
/// who rides one already is spared it.
class MountOnboarding : public MonoSingleton<MountOnboarding> {
public:
    /// The mount that the tutorial's chest gives, by its place: the first, which the mounts' tab shows first.
    int tutorialMountData = 0;

    void OnboardMechanic();

private:
    Task Run();
    /// Starts the stable afresh, with one chest key.
    static void SetUp();
    static Task Grant();
    Task OpenTheChest();
};

}  // namespace qs
