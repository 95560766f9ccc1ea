#pragma once

#include <optional>

#include "game/core/mono_singleton.h"
#include "game/progression/patrol/patrol_layout.h"
#include "game/ui/screens/modal_scope.h"

namespace qs {

/// The patrol's panel: it pays what has been earned, and sells fast patrols.
class PatrolController : public MonoSingleton<PatrolController> {
public:
    void Init();
    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const { return view_ && view_->popup.IsShown(); }
    /// Works the amounts out afresh and shows them.
    void InitializeSettings();

    void HandleOnClaim();
    void OnFastPatrolButtonClicked();
    void CollectFastPatrol();

    static bool CanAnyPatrolButtonBeClicked();
    static void SetExclamationAfterCheck();
    /// The configured rate, without bonuses.
    static float GetHourlyIncome(CurrencyType type);

    // For the tutorial to point at, once the panel has been opened.
    Ref<Button> ClaimButton() const { return view_.value().claimButton; }
    Ref<Button> CloseButton() const { return view_.value().popup.close; }

private:
    void BuildView();
    void ShowRates();
    void ShowWaitingRewards();
    void RefreshFastPatrol();
    void OnAdButtonClicked();

    /// None until the panel is first opened.
    std::optional<PatrolView> view_;
    ModalScope modal_;
};

}  // namespace qs
