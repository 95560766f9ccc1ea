#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(progression/prestige): everything.
class PrestigeManager : public MonoSingleton<PrestigeManager> {
public:
    void Init() {}
};

}  // namespace qs
