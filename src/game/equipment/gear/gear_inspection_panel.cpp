/*
 * Runs the popup in which the player equips, unequips or levels up an owned piece of gear. The
 * panel holds a bare pointer to the piece, so its handlers ask IsPieceOwned before they read
 * through it, and close the panel when the piece is gone. Refresh redraws everything after opening
 * or levelling up; a currency change redraws only the price and its button.
 */
#include "game/equipment/gear/gear_inspection_panel.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/equipment/gear/gear_box.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {

GearInspectionView BuildGearInspectionView(Node& layer) {
    GearInspectionView view{.item = BuildGearItemView(layer, {660, 1140})};
    Node& body = *view.item.popup.body;
    view.equipButton = kit::Named("Equip", kit::Button(body, "EQUIP", Theme::Blue, At::BottomLeft(290, 104)));
    view.levelUpButton = kit::Named("LevelUp", kit::Button(body, "LEVEL UP", Theme::Green, At::BottomRight(290, 104)));
    view.priceText = kit::Label(*view.levelUpButton, "", 26, At::BottomStrip(34, 6));
    // Moves the caption off the middle, leaving the bottom strip to the price.
    view.levelUpButton->label->node().SetAnchoredPosition({0, 14});
    return view;
}

GearInspectionPanel::GearInspectionPanel(const GearInspectionView& view) : view_(view) {
    view_.item.popup.close->onClickBound.Add(this, &GearInspectionPanel::ClosePanel);
    view_.equipButton->onClickBound.Add(this, &GearInspectionPanel::HandleOnEquipButtonClicked);
    view_.levelUpButton->onClickBound.Add(this, &GearInspectionPanel::HandleOnLevelUpButtonClicked);
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(this, [this] {
        // The subscription also fires while the panel is closed, when `piece_` may be unset or out
        // of date, so both tests have to come before the price is worked out.
        if (IsOpen() && IsPieceOwned()) HandleAffordability();
    });
}

// Shows the popup and enters the modal before Refresh, because Refresh may close the panel again,
// and that has to undo both. The piece has to live in GearManager's owned list, as a copy would
// not count as owned.
void GearInspectionPanel::OpenPanel(GearRartiyTypePair& piece) {
    piece_ = &piece;
    view_.item.popup.Show();
    modal_.Enter({CurrencyType::GearStone});
    Refresh();
}

void GearInspectionPanel::ClosePanel() {
    view_.item.popup.Hide();
    modal_.Leave();
}

// Hands over the pointer itself and reads nothing through it here.
bool GearInspectionPanel::IsPieceOwned() const { return GearManager::Instance()->Gear().Owns(piece_); }

void GearInspectionPanel::Refresh() {
    // The piece points into the owned list, which a merge or a new piece may have changed meanwhile.
    if (!IsPieceOwned()) return ClosePanel();
    ShowGearItem(view_.item, GearManager::Instance()->GetGearData(piece_), piece_->gearRarity);
    HandleEquipButton();
    HandleAffordability();
    HandleOnLevelUp();
}

void GearInspectionPanel::HandleEquipButton() {
    view_.equipButton->label->SetText(piece_->isEquipped ? "UNEQUIP" : "EQUIP");
}

void GearInspectionPanel::HandleAffordability() {
    const GearData* data = GearManager::Instance()->GetGearData(piece_);
    const int level = data ? GearManager::Instance()->GetGearLeveOfType(data->gearType) : 0;
    // The slot's level can stand at or above what this piece's rarity allows; then the button is
    // off and a hint replaces the price.
    if (!data || level >= GetRarityLevelCap(piece_->gearRarity)) {
        view_.levelUpButton->interactable = false;
        view_.priceText->SetText("<color=red>Uprage Rarity");
        return;
    }
    const int stones = Balance(CurrencyType::GearStone), price = GetUpgradePrice(level);
    // With 3 stones and a price of 5 it reads 3/5 with the 3 in red, and the button is off;
    // exactly 5 stones are enough.
    view_.priceText->SetText(fmt::format("{} <color={}>{}</color>/{}", SpriteTag(TextSprite::GearStone),
                                         stones >= price ? "green" : "red", stones, price));
    view_.levelUpButton->interactable = stones >= price;
}

void GearInspectionPanel::HandleOnLevelUp() {
    const GearData* data = GearManager::Instance()->GetGearData(piece_);
    const int cap = GetRarityLevelCap(piece_->gearRarity);
    // The slot may be levelled beyond this piece's cap, so the level is cut to it. Levels count
    // from 0 and are shown from 1: slot level 30 with a cap of 19 reads 20 / 20.
    const int level = data ? std::clamp(GearManager::Instance()->GetGearLeveOfType(data->gearType), 0, cap) : 0;
    view_.item.levelText->SetText(fmt::format("LVL: {} / {}", level + 1, cap + 1));
    if (!data) {
        view_.item.attributeValueText->SetText("");
        return;
    }
    const GearUpgradeAttribute& main = data->gearBaseAttribute;
    // The value at the capped level, then in green what one more level adds.
    view_.item.attributeValueText->SetText(fmt::format("{} <color=green>({})", main.ValueText(data->BaseValueAt(level)),
                                                       main.ValueText(data->gearUpgradValuesPerLevel)));
}

void GearInspectionPanel::HandleOnEquipButtonClicked() {
    GearManager& gear = *GearManager::Instance();
    if (!IsPieceOwned()) return ClosePanel();
    if (piece_->isEquipped) {
        gear.UnequipGear(*piece_);
    } else {
        gear.EquipGear(*piece_);
    }
    // Closes after either change, so the button's caption is not redrawn here.
    ClosePanel();
}

void GearInspectionPanel::HandleOnLevelUpButtonClicked() {
    if (!IsPieceOwned()) return ClosePanel();
    const GearData* data = GearManager::Instance()->GetGearData(piece_);
    if (!data) return;
    // Levels the slot and not the piece, so whatever is worn there later has the new level too.
    if (!GearManager::Instance()->LevelUp(data->gearType)) {
        Toast("Not enough Gear Tokens");
        return;
    }
    // Finishes a punch still running from the last tap, so the new one starts from the box's rest
    // scale and quick taps do not add up.
    Tween::CompleteAll(view_.item.gearBox);
    Tween::PunchScale(view_.item.gearBox, 0.2f, 0.3f);
    // The new level changes the value, the price and perhaps whether the cap is reached.
    Refresh();
}

GearInspectionPanel& BuildGearInspectionPanel(Node& layer) {
    const GearInspectionView view = BuildGearInspectionView(layer);
    return view.item.popup.root->Add<GearInspectionPanel>(view);
}

}  // namespace qs
