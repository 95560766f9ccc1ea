/*
 * Fills an inventory box with a quantity and an optional limit tag, and builds such a box with the
 * tag hidden.
 */
#include "game/events/gacha/gacha_inventory_item_box.h"

#include <fmt/format.h>

#include "game/ui/kit/kit.h"

namespace qs {

// The quantity text is written after the base setup, so "x5" stands whatever that wrote. Any limit
// but 0 shows the tag.
void GachaInventoryItemBox::Setup(CurrencyType item, int quantity, int limit) {
    InventoryItemBox::Setup(item, static_cast<float>(quantity));
    SetActiveLimitGo(limit != 0);
    if (limit != 0) SetLimitTagText(fmt::format("Limit {}", limit));
    quantityText->SetText(fmt::format("x{}", quantity));
}

void GachaInventoryItemBox::SetLimitTagText(std::string text) { limitTagText->SetText(std::move(text)); }

GachaInventoryItemBox& BuildGachaInventoryItemBox(Node& parent, float size) {
    Node& node = parent.AddChild("ItemBox");
    auto& box = node.Add<GachaInventoryItemBox>();
    box.BuildLayout(size);
    // Sits 14 above the box's top edge, so parents leave room there.
    Image& tag = kit::Pill(node, At::Top(size - 8, 30, 0, -14));
    tag.color = Theme::Red;
    box.limitGo = tag.node();
    box.limitTagText = kit::Label(tag, "", Theme::LeastSize, At::Fill(4, 4, 0, 0));
    box.limitGo->SetActive(false);
    return box;
}

}  // namespace qs
