#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(shop/pass): everything.
class BattlePassPanel : public MonoSingleton<BattlePassPanel> {
public:
    void Init() {}
    void ClaimAllClaimable() {}
    bool IsBattlePassPurchased() const { return false; }
};

}  // namespace qs
