/*
 * Shows the odds of one gear chest as a scrolling list with a row for each reward type that can
 * drop. OpenPanel fills the rows from the chest's config and then shows the popup; each row in
 * turn fills its own pool of gear labels, or shows a gear stone box instead. Rows and labels are
 * reused from one opening to the next, so each Setup first puts back what the last one left.
 */
#include "game/equipment/chests/drop_chances_panel.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/ui/scroll_view.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_config.h"
#include "game/equipment/gear/gear_box.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {
namespace {

constexpr float RowWidth = 600, HeaderHeight = 64, LabelWidth = 110, LabelHeight = 138, BoxScale = 0.82f;
// The height of a row with no gear labels: 64 + 150 = 214.
constexpr float StoneRowHeight = HeaderHeight + 150;

// Takes a share of 1: 0.125 reads 12.50%.
std::string Percent(float chance) { return fmt::format("{:.2f}%", chance * 100); }

ItemDropProbablityLabel& BuildLabel(Node& parent) {
    Node& node = kit::Area(parent, "Chance", At::Size(LabelWidth, LabelHeight));
    auto& label = node.Add<ItemDropProbablityLabel>();
    Node& place = kit::Area(node, "Box", At::Top(GearBox::Size * BoxScale, GearBox::Size * BoxScale, 0, 4));
    label.gearBox = BuildGearBox(place);
    label.gearBox->SetRestScale(BoxScale);
    label.probabilityText = kit::InkLabel(node, "", 22, At::BottomStrip(30, 2));
    return label;
}

// Gives the row both the grid for gear and the stone box, as a pooled row may serve either kind
// the next time. The height is a starting value that SetHeight replaces.
ChestRarityItemDropProbablitiesLabel& BuildRow(Node& parent) {
    Image& card = kit::Card(parent, Theme::White, At::Size(RowWidth, StoneRowHeight));
    auto& row = card.node().Add<ChestRarityItemDropProbablitiesLabel>();
    row.rarityText = kit::Label(card, "", 32, At::TopStrip(48, 8, 20, 200), Align::Left);
    row.rarityProbablityText = kit::InkLabel(card, "", 32, At::TopRight(180, 48, 20, 8), Align::Right);
    row.labelsParent = kit::Grid(card, {LabelWidth, LabelHeight}, ChestRarityItemDropProbablitiesLabel::columnCount, 0,
                                 At::Fill(0, 0, HeaderHeight, 0));
    row.gearStoneBox = BuildInventoryItemBox(card.node());
    row.gearStoneBox->node().SetAnchoredPosition({0, -HeaderHeight / 2});
    return row;
}

}  // namespace

void ItemDropProbablityLabel::InitLabel(const GearData& gearData, Rarity rarity, float probability) {
    gearBox->Setup(&gearData, rarity);
    probabilityText->SetText(Percent(probability));
}

// Runs at the first Setup and not on construction, because BuildRow assigns `labelsParent` only
// after adding the component, and the pool needs it. The list of pieces is gathered this once.
void ChestRarityItemDropProbablitiesLabel::Init() {
    isInitialized = true;
    for (const GearData& gear : Config().gearDatas) {
        // S-tier pieces are left out, so they get no label and do not thin the others' shares.
        if (!gear.isSTier) gearDatas.push_back(ConfigRow<GearData>::Of(&GameConfig::gearDatas, &gear));
    }
    labelPool = {BuildLabel, *labelsParent, 0};
}

void ChestRarityItemDropProbablitiesLabel::ClearLabels() {
    // Before Init the pool has no builder or parent yet.
    if (isInitialized) labelPool.CloseAll();
}

void ChestRarityItemDropProbablitiesLabel::SetHeight(int labelCount) {
    // Rounds up to whole lines: 12 labels in 5 columns make (12 + 4) / 5 = 3 lines, and so a
    // height of 64 + 3 * 138 + 12 = 490.
    const int lines = (labelCount + columnCount - 1) / columnCount;
    const float height = labelCount > 0 ? HeaderHeight + static_cast<float>(lines) * LabelHeight + 12 : StoneRowHeight;
    node().SetSize({RowWidth, height});
}

void ChestRarityItemDropProbablitiesLabel::Setup(Rarity rarity, float rarityProbability) {
    if (!isInitialized) Init();
    ClearLabels();
    rarityText->SetText(std::string(EnumName(rarity)));
    rarityText->color = RarityLookOf(RarityLevel(rarity)).frame;
    rarityProbablityText->SetText(Percent(rarityProbability));
    // The type's chance is split evenly: 0.3 over 12 pieces gives each 0.025, shown as 2.50%. An
    // empty list gives 0 in place of a division by zero.
    const float share = gearDatas.empty() ? 0 : rarityProbability / static_cast<float>(gearDatas.size());
    for (const ConfigRow<GearData>& gear : gearDatas) labelPool.GetInstance().InitLabel(*gear, rarity, share);
    // The row may have shown gear stones the last time.
    gearStoneBox->node().SetActive(false);
    SetHeight(Count(gearDatas));
}

// The gear stone form of the row. An int as first argument picks this overload, while a Rarity
// picks the one above.
void ChestRarityItemDropProbablitiesLabel::Setup(int count, float rarityProbability) {
    if (!isInitialized) Init();
    ClearLabels();
    rarityText->SetText("Gear Stone");
    rarityText->color = Theme::Blue;
    rarityProbablityText->SetText(Percent(rarityProbability));
    gearStoneBox->node().SetActive(true);
    gearStoneBox->Setup(CurrencyManager::GetInventoryItemByCurrencyType(CurrencyType::GearStone),
                        static_cast<float>(count));
    // No labels, so the row takes StoneRowHeight.
    SetHeight(0);
}

ChestItemDropProbablitiesPanel::ChestItemDropProbablitiesPanel(const kit::PanelView& view, ScrollView& scroll)
    : view_(view), scroll_(scroll) {
    chestRarityItemDropProbablitiesLabelPool = {BuildRow, *scroll.content, 0};
    view_.close->onClickBound.Add(this, &ChestItemDropProbablitiesPanel::ClosePanel);
}

Rarity ChestItemDropProbablitiesPanel::GetRarityFromChestRewardType(ChestRewardType rewardType) {
    return RarityOf(rewardType);
}

// Rows are filled before the popup shows. The config is only read during the call and not kept, so
// the panel does not follow later changes to it.
void ChestItemDropProbablitiesPanel::OpenPanel(const ChestConfig& chestConfig) {
    Setup(chestConfig);
    view_.title->SetText(chestConfig.chestType == ChestType::Epic ? "Epic Chest" : "Rare Chest");
    view_.root->SetAsLastSibling();
    view_.Show();
    modal_.Enter(UICollectable::Instance()->GetDisplayedCurrencyLabels());
}

void ChestItemDropProbablitiesPanel::ClosePanel() {
    view_.Hide();
    // Pairs with the Enter in OpenPanel.
    modal_.Leave();
}

void ChestItemDropProbablitiesPanel::Setup(const ChestConfig& chestConfig) {
    chestRarityItemDropProbablitiesLabelPool.CloseAll();
    for (const ChestRewardChance& entry : chestConfig.rewardChances) {
        // A type that cannot be rolled gets no row, though the config may list it.
        if (entry.chance <= 0) continue;
        ChestRarityItemDropProbablitiesLabel& row = chestRarityItemDropProbablitiesLabelPool.GetInstance();
        // The pool may hand out rows in another order than they stand in the list; moving each to
        // the end as it is filled keeps the order of the config.
        row.node().SetAsLastSibling();
        if (entry.rewardType == ChestRewardType::Item) {
            row.Setup(GearStonesOf(chestConfig.chestType), entry.chance);
        } else {
            row.Setup(GetRarityFromChestRewardType(entry.rewardType), entry.chance);
        }
    }
    // Stopped first, so that a scroll still running from the last chest does not carry the list
    // away from the top.
    scroll_->StopMovement();
    scroll_->ScrollToTop();
}

ChestItemDropProbablitiesPanel& BuildDropChancesPanel(Node& layer) {
    const kit::PanelView view = kit::Popup(layer, "Drop Chances", Theme::Gold, {660, 1000});
    ScrollView& scroll = kit::ScrollList(view.body, 16, At::Fill(0, 0, 0, 0));
    return view.root->Add<ChestItemDropProbablitiesPanel>(view, scroll);
}

}  // namespace qs
