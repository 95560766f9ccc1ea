#pragma once

#include <string>

#include "game/ui/widgets/inventory_item_box.h"

namespace qs {

/// A prize's box, with a tag that tells its weekly limit.
class GachaInventoryItemBox final : public InventoryItemBox {
public:
    Ref<Text> limitTagText;
    Ref<Node> limitGo;

    /// A limit of 0 hides the tag.
    void Setup(CurrencyType item, int quantity, int limit);
    void SetActiveLimitGo(bool active) { limitGo->SetActive(active); }
    void SetLimitTagText(std::string text);
};

/// An empty box on a new child of `parent`.
GachaInventoryItemBox& BuildGachaInventoryItemBox(Node& parent, float size);

}  // namespace qs
