#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(companions/pets): everything.
class PetShopManager : public MonoSingleton<PetShopManager> {
public:
    void Init() {}
};

}  // namespace qs
