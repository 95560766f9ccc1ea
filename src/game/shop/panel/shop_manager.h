#pragma once

#include "game/core/mono_singleton.h"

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
    void OpenPanel() {}
    void ClosePanel() {}
    void OpenPanel(ShopSectionType /*section*/) {}
};

}  // namespace qs
