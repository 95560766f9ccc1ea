#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(progression/battle_power): the bodies.
class BattlePowerManager : public MonoSingleton<BattlePowerManager> {
public:
    void Init() {}
    int GetBattlePower() const { return 3; }
    int GetGearBattlePower() const { return 1; }
};

}  // namespace qs
