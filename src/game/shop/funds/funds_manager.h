#pragma once

#include "game/core/mono_singleton.h"
#include "game/shop/funds/fund_type.h"
#include "game/ui/guidance/dialogue_box_manager.h"

namespace qs {

// TODO(shop/funds): everything.
class FundsManager : public MonoSingleton<FundsManager> {
public:
    void Init() {}
    void OpenPanel() { Toast("Funds are not open yet"); }
    void OpenFund(FundType /*fundType*/, int /*fundNumber*/) {}
    void ClaimAllClaimable() {}
};

}  // namespace qs
