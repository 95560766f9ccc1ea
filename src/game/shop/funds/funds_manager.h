#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(shop/funds): everything.
class FundsManager : public MonoSingleton<FundsManager> {
public:
    void Init() {}
    void ClaimAllClaimable() {}
};

}  // namespace qs
