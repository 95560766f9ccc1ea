/*
 * Shows one upgrade in detail and sells its next level. OpenPanel remembers the row's button and
 * fills the popup from it; a tap on the buy button then either pays and levels up or shows a toast
 * with the reason. Level, price and offer stay with the row's button, so the popup has no copy of
 * them to keep in step. The private methods use currentButton without a check and therefore rely
 * on OpenPanel having run.
 */
#include "game/progression/upgrades/special_upgrades_prompt_panel.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/progression/upgrades/special_upgrades_panel_button.h"
#include "game/progression/upgrades/zoom_panel.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {
namespace {

// Turns the requirement, which counts from 0, into the number on screen: 3 becomes 4. The buy
// button and the toast share it so that they name the same level.
int ShownRequiredPrestigeLevel(const SpecialUpgradesPanelButton& button) {
    return button.upgradeData.RequiredPrestigeLevel(button.upgradeLevel) + 1;
}

}  // namespace

void SpecialUpgradesPromptPanel::OpenPanel(SpecialUpgradesPanelButton& button) {
    // The root is unset until the first opening. Building and binding once matters, since a second
    // binding would run the purchase handler twice for one tap.
    if (!view_.panel.root) {
        view_ = Instantiate(BuildUpgradePrompt, node());
        view_.panel.close->onClickBound.Add(this, &SpecialUpgradesPromptPanel::ClosePanel);
        view_.upgradeButton->onClickBound.Add(this, &SpecialUpgradesPromptPanel::HandleButtonAction);
    }
    // One view serves every upgrade, so the button has to be replaced before RefreshPanel reads
    // it.
    currentButton = button;
    RefreshPanel();
    ZoomIn(view_.panel);
    isPanelOpen = true;
    TheEvents<ProgressionEvents>().OnUpgradePromtPanelOpened.Invoke(button.upgradeData);
}

void SpecialUpgradesPromptPanel::ClosePanel() {
    // UpgradeList::Close calls this whether or not the prompt is open. The flag stops a needless
    // animation and closed event, and keeps the call away from a view that has not been built yet.
    if (!std::exchange(isPanelOpen, false)) return;
    ZoomOut(view_.panel);
    TheEvents<ProgressionEvents>().OnUpgradePromtPanelClosed.Invoke();
}

void SpecialUpgradesPromptPanel::RefreshPanel() {
    const UpgradeData& upgrade = currentButton->upgradeData;
    const int level = currentButton->upgradeLevel;
    const bool isMaxed = currentButton->IsMaxed();

    view_.panel.title->SetText(upgrade.upgradeName);
    view_.icon.tile->color = UpgradeListColor(upgrade.currencyType);
    // The ribbon is the image on the title's parent, if it has one. It takes the tile's colour, so
    // that both tell era upgrades from prestige upgrades.
    if (auto* ribbon = view_.panel.title->node().Parent()->Require<Image>()) ribbon->color = view_.icon.tile->color;
    view_.icon.icon->sprite = upgrade.upgradeIcon;
    view_.levelText->SetText(isMaxed ? "Max" : fmt::format("Level {}", level + 1));
    view_.descriptionText->SetText(upgrade.Description(level));
    view_.upgradedAttributeText->SetText(upgrade.attributeName);

    view_.currentValueText->SetText(upgrade.ValueText(level));
    view_.currentValueText->alignment = isMaxed ? Align::Center : Align::Right;
    // A maxed upgrade shows its one value in the middle. Both cases set the place and the
    // alignment, because the view may still hold those of the upgrade shown before.
    view_.currentValueText->node().SetAnchoredPosition({isMaxed ? 0 : -110, -17});
    view_.nextValueText->SetText(isMaxed ? "" : upgrade.ValueText(level + 1));
    view_.arrow->SetActive(!isMaxed);
    HandleAffordability();
}

void SpecialUpgradesPromptPanel::HandleAffordability() {
    const UpgradeOffer offer = currentButton->GetOffer();
    kit::TileButton& button = *view_.upgradeButton;
    button.SetAffordable(offer == UpgradeOffer::Affordable);
    // The prestige requirement is a message and not a price, so it stays white; the other
    // refusals, Maxed included, are tinted.
    const bool isWhite = offer == UpgradeOffer::Affordable || offer == UpgradeOffer::NeedsPrestige;
    button.label->color = isWhite ? Theme::White : UnaffordableTextColor;

    if (offer == UpgradeOffer::Maxed) {
        button.SetText("MAX");
    } else if (offer == UpgradeOffer::NeedsPrestige) {
        button.SetText(fmt::format("Prestige level {}{} is required", ShownRequiredPrestigeLevel(*currentButton),
                                   SpriteTag(TextSprite::PrestigePoint)));
    } else {
        button.SetText(fmt::format("{} {}", SpriteTag(currentButton->PriceSprite()), currentButton->GetPrice()));
    }
}

// The offer is worked out again at the tap, as the balance may have changed since the button was
// drawn.
void SpecialUpgradesPromptPanel::HandleButtonAction() {
    const UpgradeOffer offer = currentButton->GetOffer();
    const CurrencyType currency = currentButton->upgradeData.currencyType;
    if (offer == UpgradeOffer::Affordable) {
        PurchaseUpgrade();
    } else if (offer == UpgradeOffer::Maxed) {
        Toast("Upgrade is max level.");
    } else if (offer == UpgradeOffer::NeedsPrestige) {
        Toast(fmt::format("Minumum prestige level {}{} is required", ShownRequiredPrestigeLevel(*currentButton),
                          SpriteTag(TextSprite::PrestigePoint)));
    } else if (currency == CurrencyType::PrestigeToken) {
        Toast("You don't have enough prestige tokens. " + SpriteTag(TextSprite::PrestigeToken));
    } else if (currency == CurrencyType::Diamonds) {
        Toast("You don't have enough diamonds. " + SpriteTag(TextSprite::Diamonds));
    }
}

void SpecialUpgradesPromptPanel::PurchaseUpgrade() {
    // The payment must come before the level rises, because GetPrice depends on the level. With
    // prices of 10, 20 and 40, the step from level 0 costs 10, but would be read as 20 after
    // LevelUpUpgrade.
    CurrencyManager::Instance()->SpendCurrency(currentButton->upgradeData.currencyType, currentButton->GetPrice(),
                                               currentButton->node().name + "SpecialUpgradeLevelUp");
    currentButton->LevelUpUpgrade();
    // The popup stays open for the next purchase, so it needs the new level, values and price, or
    // "MAX" after the last one.
    RefreshPanel();
    PlaySound(Sound::LevelUp);
    Tween::PunchScale(view_.icon.node, 0.2f, 0.3f);
}

}  // namespace qs
