#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(companions/pets): everything.
class PetsPanelManager : public MonoSingleton<PetsPanelManager> {
public:
    void InitData() {}
};

}  // namespace qs
