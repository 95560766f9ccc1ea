#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(companions/mounts): everything.
class MountShopPanel : public MonoSingleton<MountShopPanel> {
public:
    void Init() {}
    bool AreAnyFreeRewardsClaimable() const { return false; }
};

}  // namespace qs
