#pragma once

#include <vector>

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(progression/anvil): everything.
class AnvilButton : public MonoSingleton<AnvilButton> {
public:
    int anvilLevel = 0;
    int totalCraftedWeaponCount = 0;
    /// How many crafts each weapon level takes.
    std::vector<int> craftingThresholds;

    void Init() {}
};

}  // namespace qs
