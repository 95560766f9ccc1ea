#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {

class Button;
struct UpgradeRowView;

enum class SpecialUpgradeButtonState { Unlocked, Hidden };

/// Whether the next level can be bought, or else the first reason why not.
enum class UpgradeOffer { Maxed, NeedsPrestige, NeedsTier, Hidden, TooDear, Affordable };

/// One upgrade of a list, with its level. It has no look until `BuildView`.
class SpecialUpgradesPanelButton : public Component {
public:
    SpecialUpgradesPanelButton(UpgradeData upgrade, int level);
    ~SpecialUpgradesPanelButton() override;

    const UpgradeData upgradeData;
    int upgradeLevel;

    void BuildView();
    /// None before `BuildView`.
    Ref<Button> GetButton() const;

    SpecialUpgradeButtonState GetState() const { return state_; }
    void SetState(SpecialUpgradeButtonState state);

    int GetValue() const { return upgradeData.ValueAt(upgradeLevel); }
    int GetPrice() const { return upgradeData.prices.At(upgradeLevel); }
    bool IsMaxed() const { return upgradeData.IsMaxedAt(upgradeLevel); }
    UpgradeOffer GetOffer() const;
    bool IsUpgradable() const { return GetOffer() == UpgradeOffer::Affordable; }
    /// The inline picture of the price's currency.
    TextSprite PriceSprite() const;

    void HandleAffordability();
    /// Opens the prompt, or says what the lock waits for.
    void HandleButtonAction();
    /// For a level that has been paid for.
    void LevelUpUpgrade();

private:
    void Refresh();
    std::string PriceText(UpgradeOffer offer) const;
    void ReportPurchase() const;

    std::unique_ptr<UpgradeRowView> view_;
    SpecialUpgradeButtonState state_ = SpecialUpgradeButtonState::Unlocked;
};

}  // namespace qs
