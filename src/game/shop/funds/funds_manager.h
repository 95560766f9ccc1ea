#pragma once

#include "engine/ui/button.h"
#include "game/core/mono_singleton.h"
#include "game/shop/funds/fund_type.h"
#include "game/ui/guidance/dialogue_box_manager.h"

namespace qs {

// TODO(shop/funds): everything; the funds, their panel and its close button.
class FundsManager : public MonoSingleton<FundsManager> {
public:
    /// None while the panel is missing.
    Ref<Button> closeButton;

    void Init() {}
    bool IsInitialized() const { return false; }
    int GetClaimableRewardCountOfAFundType(FundType /*type*/, bool /*includeNonPurchasedRewards*/) const { return 0; }
    void OpenPanel() { Toast("Funds are not open yet"); }
    void OpenFund(FundType /*fundType*/, int /*fundNumber*/) {}
    void ClaimAllClaimable() {}
};

}  // namespace qs
