#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(companions/pets): everything.
class PetManager : public MonoSingleton<PetManager> {
public:
    void Init() {}
    void StartAllTroopShooters() {}
    void StopAllTroopShooters() {}
};

}  // namespace qs
