#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(equipment/chests): everything.
class ChestManager : public MonoSingleton<ChestManager> {
public:
    void Init() {}
};

}  // namespace qs
