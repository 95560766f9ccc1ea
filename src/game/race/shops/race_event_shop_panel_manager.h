#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/navigation/locked_page.h"

namespace qs {

/// The shop that takes race coins.
// TODO(race/shops): the panel and its offers.
class RaceEventShopPanelManager : public MonoSingleton<RaceEventShopPanelManager> {
public:
    void OpenPanel() { LockedPage::ShowLoaded(*this, "Event Shop", "race_coin"); }
    void ClosePanel() { LockedPage::Hide(*this); }
};

}  // namespace qs
