/*
 * Builds the popup body shared by the inspection and look-up panels, and fills it for one gear and
 * rarity. The build creates each row and card once and returns handles to them; showing an item
 * then switches those rows on or off and rewrites their texts and colours, so one view serves many
 * items in turn. The level and main value texts are created empty here and left to the panels, as
 * they depend on whether the piece is owned. The set cards also read the worn pieces from the gear
 * manager.
 */
#include "game/equipment/gear/gear_item_view.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "game/core/game_config.h"
#include "game/core/util/texts.h"
#include "game/equipment/gear/gear_box.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {
namespace {

constexpr float RowHeight = 36, SetRowHeight = 96;
constexpr int SetRows = 2;

// Fills row i from the upgrade attribute at the same index, so the order of that list decides
// which rarity a stat belongs to.
void InitRarityAttributeLabels(const GearItemView& view, const GearData& data, Rarity rarity) {
    for (int i = 0; i < Count(view.rarityAttributeLabels); ++i) {
        const RarityAttributeLabel& label = view.rarityAttributeLabels[i];
        // Set on each call in both directions, because a row hidden for one gear must come back
        // for the next gear that has a stat for it.
        label.node->SetActive(HasIndex(data.gearRarityUpgradeAttributes, i));
        if (!HasIndex(data.gearRarityUpgradeAttributes, i)) continue;
        const GearUpgradeAttribute& attribute = data.gearRarityUpgradeAttributes[i];
        // Rarity levels count from 0 and row i belongs to level i + 1. At level 2, rows 0 and 1
        // are open (0 and 1 are below 2), while row 2 and later ones are locked, dimmed to half
        // and show the lock.
        const bool isLocked = i >= RarityLevel(rarity);
        const float alpha = isLocked ? 0.5f : 1;
        label.rarityImage->color = RarityLookOf(i + 1).frame.WithAlpha(alpha);
        label.attributeText->SetText(fmt::format("{}: <color=green>{}</color>", EnumName(attribute.UpgradeType),
                                                 attribute.ValueText(attribute.UpgradeValue)));
        label.attributeText->color.a = alpha;
        label.lockImage->SetActive(isLocked);
    }
}

/// A row for each of the set's requirements, lit once the worn pieces of the set meet it.
void HandleSetBonusSection(const GearItemView& view, const GearData& data) {
    const SetBonus* bonus = FindSetBonus(Config().setBonuses.Rows(), data.gearSet);
    // Counted when the item is shown, so a later change of worn pieces appears after the next
    // call. Unlike the set bonuses that the manager hands out, this count does not depend on the
    // game mode.
    const int worn = GearManager::Instance()->GetEquippedGearWithTypeCount(data.gearSet);
    for (int i = 0; i < Count(view.setBonusLabels); ++i) {
        const GearSetBonusLabel& label = view.setBonusLabels[i];
        // A set without a row in the table gives a null bonus, which hides the cards; the null
        // test must come before the requirements are read.
        const bool shown = bonus && HasIndex(bonus->requirements, i);
        label.node->SetActive(shown);
        if (!shown) continue;
        const SetBonusRequirement& requirement = bonus->requirements[i];
        const bool met = worn >= requirement.requiredCount;
        label.setBonusIcon->sprite = requirement.icon;
        label.setBonusHeaderText->SetText(
            fmt::format("{} SET: {} PIECES", Extentions::UpperCase(EnumName(data.gearSet)), requirement.requiredCount));
        label.setBonusDescriptionText->SetText(requirement.description);
        // The count is not capped at the requirement: three worn pieces against a requirement of
        // two read 3/2 in green, and one reads 1/2 in white at half background strength.
        label.setBonusEquippedCountText->SetText(
            fmt::format("<color={}>{}/{}</color>", met ? "green" : "white", worn, requirement.requiredCount));
        label.setBonusSectionBackground->color.a = met ? 1 : 0.5f;
    }
}

}  // namespace

GearItemView BuildGearItemView(Node& layer, Vec2 size) {
    GearItemView view{.popup = kit::Popup(layer, "Gear", Theme::Indigo, size)};
    Node& body = *view.popup.body;
    Node& header = kit::Area(body, "Header", At::TopStrip(140));
    view.gearBox = BuildGearBox(header);
    view.gearBox->node().SetAnchoredPosition({-222, 0});
    // The three header texts start 150 from the left, which keeps them clear of the gear box.
    view.gearNameText = kit::InkLabel(header, "", 36, At::TopStrip(44, 4, 150, 0), Align::Left);
    view.rarityText = kit::Label(header, "", 28, At::TopStrip(36, 50, 150, 0), Align::Left);
    view.levelText = kit::InkLabel(header, "", 28, At::TopStrip(36, 92, 150, 0), Align::Left);

    Image& stat = kit::Card(body, Theme::Navy, At::TopStrip(64, 150));
    view.attributeTypeText = kit::Label(stat, "", 30, At::Left(250, 50, 16), Align::Left);
    view.attributeValueText = kit::Label(stat, "", 30, At::Right(330, 50, 16), Align::Right);

    // The strip starts at 226, which is the stat card's top of 150 plus its height of 64 and a gap
    // of 12. Moving or resizing that card means changing this number here and in the set section's
    // offset.
    Node& rows = kit::Column(body, 2, At::TopStrip((RowHeight + 2) * (EnumCount<Rarity> - 1), 226));
    // Starts at 1 because the base rarity adds no stat, so the row pushed for rarity level i lands
    // at index i - 1.
    for (int i = 1; i < EnumCount<Rarity>; ++i) {
        Node& row = kit::Area(rows, fmt::format("Rarity{}", i), At::Strip(RowHeight));
        view.rarityAttributeLabels.push_back(
            {.node = row,
             .rarityImage = kit::Box(row, Theme::Grey, At::Left(20, 28, 8), 6),
             .attributeText = kit::InkLabel(row, "", 24, At::Fill(40, 50, 0, 0), Align::Left),
             .lockImage = kit::Icon(row, "lock", At::Right(28, 28, 12)).node()});
    }

    // Follows the rarity rows, so it grows with the number of rarities. Four rows would take 4 *
    // 38 = 152, putting the sets at 226 + 152 + 12 = 390.
    const float setsTop = 226 + (RowHeight + 2) * (EnumCount<Rarity> - 1) + 12;
    Node& sets = kit::Column(body, 6, At::TopStrip(SetRows * (SetRowHeight + 6), setsTop));
    for (int i = 0; i < SetRows; ++i) {
        Image& card = kit::Card(sets, Theme::Gold, At::Strip(SetRowHeight));
        view.setBonusLabels.push_back(
            {.node = card.node(),
             .setBonusSectionBackground = card,
             .setBonusIcon = kit::Icon(card, {}, At::Left(64, 64, 12)),
             .setBonusHeaderText = kit::InkLabel(card, "", 26, At::TopStrip(34, 8, 90, 100), Align::Left),
             .setBonusDescriptionText = kit::InkLabel(card, "", 22, At::BottomStrip(48, 6, 90, 16), Align::Left),
             .setBonusEquippedCountText = kit::InkLabel(card, "", 30, At::TopRight(90, 40, 14, 6), Align::Right)});
        // A long effect takes two lines, and shrinks rather than run off the card.
        Text& description = *view.setBonusLabels.back().setBonusDescriptionText;
        description.wrap = true;
        description.minFontSize = 16;
    }
    return view;
}

/// Row i is the stat that rarity i + 1 adds, locked above `rarity`. A row that the piece has no stat for is left out.
void ShowGearItem(const GearItemView& view, const GearData* data, Rarity rarity) {
    view.gearBox->Setup(data, rarity);
    view.gearNameText->SetText(data ? data->gearName : "Unknown Gear");
    view.rarityText->SetText(RarityName(rarity));
    view.rarityText->color = RarityLookOf(RarityLevel(rarity)).text;
    view.attributeTypeText->SetText(data ? Extentions::UpperCase(EnumName(data->gearBaseAttribute.UpgradeType)) + ":"
                                         : "Unknown Attribute");
    // The header has its fallback texts by now; the rows below cannot be worked out without the
    // data.
    if (!data) return;
    InitRarityAttributeLabels(view, *data, rarity);
    HandleSetBonusSection(view, *data);
}

}  // namespace qs
