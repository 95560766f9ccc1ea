/*
 * Lays out the merge page once and returns the handles that the merge panel fills. From top to
 * bottom it stacks the selection card, the stats card, the button row and a scrolling inventory
 * that takes the rest. Each section's top is computed from the heights above it, so the shared
 * constants keep them from overlapping.
 */
#include "game/equipment/gear/gear_merge_layout.h"

#include <fmt/format.h>

#include "engine/ui/scroll_view.h"
#include "game/equipment/gear/gear_box.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

// A change to one of these moves the sections below it, as their offsets are sums of these heights
// and the gaps.
constexpr float SelectionHeight = 176, StatsHeight = 196, ButtonsHeight = 104;
constexpr Vec2 InventoryCell{GearBox::Size, GearBox::Size};
constexpr int InventoryColumns = 5;

void BuildSelection(GearMergeView& view, Node& body) {
    Image& card = kit::Card(body, Theme::Navy, At::TopStrip(SelectionHeight));
    Node& row = kit::Row(card, 14, At::Fill(12));
    // Boxes and signs are added to the row in reading order, so the order of the calls gives base
    // + copy + copy = product.
    const auto slot = [&](std::string name) -> Ref<GearBox> {
        Node& place = kit::Area(row, std::move(name), At::Size(GearBox::Size, GearBox::Size));
        return BuildGearBox(place);
    };
    view.baseMergableGearBox = slot("Base");
    for (int i = 0; i < AdditiveBoxCount; ++i) {
        kit::Label(row, "+", 48, At::Size(30, 60));
        view.addiveMergableGearBoxes.push_back(slot(fmt::format("Copy{}", i)));
    }
    kit::Label(row, "=", 48, At::Size(30, 60));
    view.productMergedGearBox = slot("Product");
}

void BuildStats(GearMergeView& view, Node& body) {
    Image& card = kit::Card(body, Theme::White, At::TopStrip(StatsHeight, SelectionHeight + Theme::Gap));
    // This hint and the selected section share the card; the panel shows one of them at a time.
    view.itemNotSelectedSection =
        kit::InkLabel(card, "Pick a piece, then two copies of it", 30, At::Fill(24, 24, 0, 0)).node();
    Node& selected = kit::Area(card, "Selected");
    view.itemSelectedSection = selected;
    view.gearNameText = kit::Label(selected, "", 32, At::TopStrip(44, 12, 16, 16));
    // Hands the two value texts back through its reference parameters. Measured from the right
    // edge, the next value spans 20 to 170, the arrow 170 to 210, and the current value starts at
    // 214.
    const auto line = [&](std::string title, float y, Ref<Text>& current, Ref<Text>& next) {
        kit::InkLabel(selected, std::move(title), 26, At::TopStrip(36, y, 24, 0), Align::Left);
        current = kit::InkLabel(selected, "", 26, At::TopRight(150, 36, 214, y), Align::Right);
        kit::InkLabel(selected, "→", 26, At::TopRight(40, 36, 170, y));
        next = kit::Label(selected, "", 26, At::TopRight(150, 36, 20, y), Align::Left);
        next->color = Theme::Gain;
    };
    line("Highest level", 76, view.currentMaxLevelText, view.nextMaxLevelText);
    line("Main stat", 124, view.currentAttributeText, view.nextAttributeText);
}

}  // namespace

GearMergeView BuildGearMergeView(Node& layer) {
    GearMergeView view{.panel = kit::Page(layer, "Merge", Theme::Purple)};
    Node& body = *view.panel.body;
    BuildSelection(view, body);
    BuildStats(view, body);
    Node& buttons =
        kit::Row(body, Theme::Gap, At::TopStrip(ButtonsHeight, SelectionHeight + StatsHeight + 2 * Theme::Gap));
    view.mergeButton = kit::Named("MergeSelected", kit::Button(buttons, "MERGE", Theme::Green, At::Size(300, 104)));
    view.mergeAllButton = kit::Named("MergeAll", kit::Button(buttons, "MERGE ALL", Theme::Gold, At::Size(300, 104)));
    view.mergeExclamationMark = kit::Badge(*view.mergeAllButton);
    // The top inset is 176 + 196 + 104 = 476 plus three gaps, one below each section above.
    Image& shelf =
        kit::Card(body, Theme::Navy, At::Fill(0, 0, SelectionHeight + StatsHeight + ButtonsHeight + 3 * Theme::Gap, 0));
    view.mergeInventoryScrollRect = kit::ScrollGrid(shelf, InventoryCell, InventoryColumns, 14, At::Fill(12));
    // The same node as the scroll view's content, kept apart so that the panel's box pool can use
    // it as parent.
    view.mergeInventoryBoxContainer = view.mergeInventoryScrollRect->content;
    return view;
}

}  // namespace qs
