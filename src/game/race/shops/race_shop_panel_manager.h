#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/navigation/locked_page.h"

namespace qs {

/// The shop that sells race energy.
// TODO(race/shops): the panel and its offers.
class RaceShopPanelManager : public MonoSingleton<RaceShopPanelManager> {
public:
    bool isPanelOpen = false;

    void OpenPanel() {
        isPanelOpen = true;
        LockedPage::ShowLoaded(*this, "Race Energy", "race_energy");
    }
    void ClosePanel() {
        isPanelOpen = false;
        LockedPage::Hide(*this);
    }
};

}  // namespace qs
