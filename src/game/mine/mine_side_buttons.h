#pragma once

#include "game/core/mono_singleton.h"
#include "game/mine/mine_layout.h"

namespace qs {

/// The mine screen's Mine fund, with how far the current hundred metres are dug, and its shop.
class MiningPanelGuidanceButtons : public MonoSingleton<MiningPanelGuidanceButtons> {
public:
    void Bind(const MineSideButtonsView& view);
    void SetSliced();
    void HandleShopButtonExclamationMark();
    void HandleFundButtonExclamationFund();
    /// Whether the player can do anything in the mine: claim pickaxes, claim from the fund or dig.
    /// Nothing in the game asks yet.
    bool AreAnyActionAvailable() const;

    void OnClickMiningShopPanelButton();
    void OnClickFundPanelButton();
    void GoBackToMineGrid();

private:
    MineSideButtonsView view_;
    int fundSliderProgressCount = 0;
};

}  // namespace qs
