#pragma once

#include "game/core/mono_singleton.h"
#include "game/progression/upgrades/upgrade_layout.h"

namespace qs {

class SpecialUpgradesPanelButton;

/// The one popup in which era and prestige upgrades are bought. Its contents are built when it first opens.
class SpecialUpgradesPromptPanel : public MonoSingleton<SpecialUpgradesPromptPanel> {
public:
    bool isPanelOpen = false;

    void OpenPanel(SpecialUpgradesPanelButton& button);
    void ClosePanel();
    /// Buys the next level, or says why not.
    void HandleButtonAction();

    const UpgradePromptView& View() const { return view_; }

private:
    void RefreshPanel();
    void HandleAffordability();
    void PurchaseUpgrade();

    UpgradePromptView view_;
    Ref<SpecialUpgradesPanelButton> currentButton;
};

}  // namespace qs
