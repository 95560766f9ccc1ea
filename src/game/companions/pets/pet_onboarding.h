#pragma once

#include "engine/async/task.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// The pets' tutorial: one egg, hatched into a pet that is unlocked and equipped. A player with a pet equipped is
/// spared it; one who leaves after the hatch does not see it again.
class PetOnboarding : public MonoSingleton<PetOnboarding> {
public:
    /// The pet that the tutorial's egg gives, by its id: two of its cards unlock it.
    int onBoardingPetData = 0;

    void OnboardMechanic();

private:
    Task Run();
    static Task Grant();
    Task Hatch();
};

}  // namespace qs
