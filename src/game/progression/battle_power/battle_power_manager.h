#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(progression/battle_power): everything.
class BattlePowerManager : public MonoSingleton<BattlePowerManager> {
public:
    void Init() {}
};

}  // namespace qs
