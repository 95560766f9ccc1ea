#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// The shop that sells race energy.
// TODO(race/shops): the panel and its offers.
class RaceShopPanelManager : public MonoSingleton<RaceShopPanelManager> {
public:
    bool isPanelOpen = false;

    void OpenPanel() { isPanelOpen = true; }
    void ClosePanel() { isPanelOpen = false; }
};

}  // namespace qs
