#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/navigation/locked_page.h"

namespace qs {

enum class ShopSectionType {
    GemsSection,
    EnergySection,
    ChestsSection,
    PrestigeCard,
    DiamondCard,
    RaidCard,
    EnergyCard,
    SkarvensCard
};

// TODO(shop/panel): everything.
class ShopManager : public MonoSingleton<ShopManager> {
public:
    void Init() {}
    void OpenPanel() { LockedPage::Show(*this, "Shop", "shop"); }
    void ClosePanel() { LockedPage::Hide(*this); }
    void OpenPanel(ShopSectionType /*section*/) { OpenPanel(); }
};

}  // namespace qs
