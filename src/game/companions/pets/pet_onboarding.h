#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// The tutorial of the pets.
// TODO(companions/pets): the tutorial, and its row in the onboarding table.
class PetOnboarding : public MonoSingleton<PetOnboarding> {
public:
    void OnboardMechanic() {}
};

}  // namespace qs
