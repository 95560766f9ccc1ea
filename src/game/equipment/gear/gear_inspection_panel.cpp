#include "game/equipment/gear/gear_inspection_panel.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/tween/tween.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/core/util/texts.h"
#include "game/equipment/gear/gear_box.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {
namespace {

constexpr float RowHeight = 36, SetRowHeight = 96;
constexpr int SetRows = 2;

}  // namespace

GearInspectionView BuildGearInspectionView(Node& layer) {
    GearInspectionView view{.popup = kit::Popup(layer, "Gear", Theme::Indigo, {660, 1140})};
    Node& body = *view.popup.body;
    Node& header = kit::Area(body, "Header", At::TopStrip(140));
    view.gearBox = BuildGearBox(header);
    view.gearBox->node().SetAnchoredPosition({-222, 0});
    view.gearNameText = kit::InkLabel(header, "", 36, At::TopStrip(44, 4, 150, 0), Align::Left);
    view.rarityText = kit::Label(header, "", 28, At::TopStrip(36, 50, 150, 0), Align::Left);
    view.levelText = kit::InkLabel(header, "", 28, At::TopStrip(36, 92, 150, 0), Align::Left);

    Image& stat = kit::Card(body, Theme::Navy, At::TopStrip(64, 150));
    view.attributeTypeText = kit::Label(stat, "", 30, At::Left(250, 50, 16), Align::Left);
    view.attributeValueText = kit::Label(stat, "", 30, At::Right(330, 50, 16), Align::Right);

    Node& rows = kit::Column(body, 2, At::TopStrip((RowHeight + 2) * (EnumCount<Rarity> - 1), 226));
    for (int i = 1; i < EnumCount<Rarity>; ++i) {
        Node& row = kit::Area(rows, fmt::format("Rarity{}", i), At::Strip(RowHeight));
        view.rarityAttributeLabels.push_back(
            {.node = row,
             .rarityImage = kit::Box(row, Theme::Grey, At::Left(20, 28, 8), 6),
             .attributeText = kit::InkLabel(row, "", 24, At::Fill(40, 50, 0, 0), Align::Left),
             .lockImage = kit::Icon(row, "lock", At::Right(28, 28, 12)).node()});
    }

    Node& sets = kit::Column(body, 6, At::BottomStrip(SetRows * (SetRowHeight + 6), 120));
    for (int i = 0; i < SetRows; ++i) {
        Image& card = kit::Card(sets, Theme::Gold, At::Strip(SetRowHeight));
        view.setBonusLabels.push_back(
            {.node = card.node(),
             .setBonusSectionBackground = card,
             .setBonusIcon = kit::Icon(card, {}, At::Left(64, 64, 12)),
             .setBonusHeaderText = kit::InkLabel(card, "", 26, At::TopStrip(34, 8, 90, 90), Align::Left),
             .setBonusDescriptionText = kit::InkLabel(card, "", 22, At::BottomStrip(48, 6, 90, 90), Align::Left),
             .setBonusEquippedCountText = kit::InkLabel(card, "", 30, At::Right(80, 40, 12), Align::Right)});
    }

    view.equipButton = kit::Named("Equip", kit::Button(body, "EQUIP", Theme::Blue, At::BottomLeft(290, 104)));
    view.levelUpButton = kit::Named("LevelUp", kit::Button(body, "LEVEL UP", Theme::Green, At::BottomRight(290, 104)));
    view.priceText = kit::Label(*view.levelUpButton, "", 26, At::BottomStrip(34, 6));
    view.levelUpButton->label->node().SetAnchoredPosition({0, 14});
    return view;
}

GearInspectionPanel::GearInspectionPanel(const GearInspectionView& view) : view_(view) {
    view_.popup.close->onClickBound.Add(this, &GearInspectionPanel::ClosePanel);
    view_.equipButton->onClickBound.Add(this, &GearInspectionPanel::HandleOnEquipButtonClicked);
    view_.levelUpButton->onClickBound.Add(this, &GearInspectionPanel::HandleOnLevelUpButtonClicked);
    GameManager::Instance()->OnCurrencyCountChanged.Add(this, [this] {
        if (IsOpen()) HandleAffordability();
    });
}

void GearInspectionPanel::OpenPanel(GearRartiyTypePair& piece) {
    piece_ = &piece;
    view_.popup.Show();
    modal_.Enter({CurrencyType::GearStone});
    Refresh();
}

void GearInspectionPanel::ClosePanel() {
    view_.popup.Hide();
    modal_.Leave();
}

void GearInspectionPanel::Refresh() {
    const GearData* data = GearPanel::Instance()->GetGearData(piece_);
    view_.gearBox->Setup(data, piece_->gearRarity);
    view_.gearNameText->SetText(data ? data->gearName : "Unknown Gear");
    view_.rarityText->SetText(RarityName(piece_->gearRarity));
    view_.rarityText->color = RarityLookOf(RarityLevel(piece_->gearRarity)).text;
    view_.attributeTypeText->SetText(data ? Extentions::UpperCase(EnumName(data->gearBaseAttribute.UpgradeType)) + ":"
                                          : "Unknown Attribute");
    HandleEquipButton();
    HandleAffordability();
    HandleOnLevelUp();
    if (!data) return;
    InitRarityAttributeLabels(*data);
    HandleSetBonusSection(*data);
}

void GearInspectionPanel::HandleEquipButton() {
    view_.equipButton->label->SetText(piece_->isEquipped ? "UNEQUIP" : "EQUIP");
}

void GearInspectionPanel::HandleAffordability() {
    const GearData* data = GearPanel::Instance()->GetGearData(piece_);
    const int level = data ? GearPanel::Instance()->GetGearLeveOfType(data->gearType) : 0;
    if (!data || level >= GetRarityLevelCap(piece_->gearRarity)) {
        view_.levelUpButton->interactable = false;
        view_.priceText->SetText("<color=red>Uprage Rarity");
        return;
    }
    const int stones = Balance(CurrencyType::GearStone), price = GetUpgradePrice(level);
    view_.priceText->SetText(fmt::format("{} <color={}>{}</color>/{}", SpriteTag(TextSprite::GearStone),
                                         stones >= price ? "green" : "red", stones, price));
    view_.levelUpButton->interactable = stones >= price;
}

void GearInspectionPanel::HandleOnLevelUp() {
    const GearData* data = GearPanel::Instance()->GetGearData(piece_);
    const int cap = GetRarityLevelCap(piece_->gearRarity);
    const int level = data ? std::clamp(GearPanel::Instance()->GetGearLeveOfType(data->gearType), 0, cap) : 0;
    view_.levelText->SetText(fmt::format("LVL: {} / {}", level + 1, cap + 1));
    if (!data) {
        view_.attributeValueText->SetText("");
        return;
    }
    const GearUpgradeAttribute& main = data->gearBaseAttribute;
    view_.attributeValueText->SetText(fmt::format("{} <color=green>({})", main.ValueText(data->BaseValueAt(level)),
                                                  main.ValueText(data->gearUpgradValuesPerLevel)));
}

void GearInspectionPanel::InitRarityAttributeLabels(const GearData& data) {
    for (int i = 0; i < Count(view_.rarityAttributeLabels); ++i) {
        const RarityAttributeLabel& label = view_.rarityAttributeLabels[i];
        // A row that the piece has no stat for is left out.
        label.node->SetActive(HasIndex(data.gearRarityUpgradeAttributes, i));
        if (!HasIndex(data.gearRarityUpgradeAttributes, i)) continue;
        const GearUpgradeAttribute& attribute = data.gearRarityUpgradeAttributes[i];
        const bool isLocked = i >= RarityLevel(piece_->gearRarity);
        const float alpha = isLocked ? 0.5f : 1;
        label.rarityImage->color = RarityLookOf(i + 1).frame.WithAlpha(alpha);
        label.attributeText->SetText(fmt::format("{}: <color=green>{}</color>", EnumName(attribute.UpgradeType),
                                                 attribute.ValueText(attribute.UpgradeValue)));
        label.attributeText->color.a = alpha;
        label.lockImage->SetActive(isLocked);
    }
}

void GearInspectionPanel::HandleSetBonusSection(const GearData& data) {
    const SetBonus* bonus = FindSetBonus(Config().setBonuses.Rows(), data.gearSet);
    const int worn = GearPanel::Instance()->GetEquippedGearWithTypeCount(data.gearSet);
    for (int i = 0; i < Count(view_.setBonusLabels); ++i) {
        const GearSetBonusLabel& label = view_.setBonusLabels[i];
        const bool shown = bonus && HasIndex(bonus->requirements, i);
        label.node->SetActive(shown);
        if (!shown) continue;
        const SetBonusRequirement& requirement = bonus->requirements[i];
        const bool met = worn >= requirement.requiredCount;
        label.setBonusIcon->sprite = requirement.icon;
        label.setBonusHeaderText->SetText(
            fmt::format("{} SET: {} PIECES", Extentions::UpperCase(EnumName(data.gearSet)), requirement.requiredCount));
        label.setBonusDescriptionText->SetText(requirement.description);
        label.setBonusEquippedCountText->SetText(
            fmt::format("<color={}>{}/{}</color>", met ? "green" : "white", worn, requirement.requiredCount));
        label.setBonusSectionBackground->color.a = met ? 1 : 0.5f;
    }
}

void GearInspectionPanel::HandleOnEquipButtonClicked() {
    GearPanel& gear = *GearPanel::Instance();
    if (!gear.Gear().Owns(piece_)) return ClosePanel();
    if (piece_->isEquipped) {
        gear.UnequipGear(*piece_);
    } else {
        gear.EquipGear(*piece_);
    }
    ClosePanel();
}

void GearInspectionPanel::HandleOnLevelUpButtonClicked() {
    GearPanel& gear = *GearPanel::Instance();
    const GearData* data = gear.GetGearData(piece_);
    if (!data) return;
    const int price = GetUpgradePrice(gear.GetGearLeveOfType(data->gearType));
    if (Balance(CurrencyType::GearStone) < price) {
        DialogueBoxManager::Instance()->LaunchDialogue("Not enough Gear Tokens", DialogueBoxType::Normal);
        return;
    }
    gear.IncrementLevelOfType(data->gearType);
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::GearStone, price, "gear_level_up");
    Tween::CompleteAll(view_.gearBox);
    Tween::PunchScale(view_.gearBox, 0.2f, 0.3f);
    Refresh();
}

GearInspectionPanel& BuildGearInspectionPanel(Node& layer) {
    const GearInspectionView view = BuildGearInspectionView(layer);
    return view.popup.root->Add<GearInspectionPanel>(view);
}

}  // namespace qs
