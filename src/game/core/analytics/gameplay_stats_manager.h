#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(core/analytics): everything.
class GameplayStatsManager : public MonoSingleton<GameplayStatsManager> {
public:
    void Init() {}
};

}  // namespace qs
