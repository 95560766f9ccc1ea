#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "game/core/currency/inventory_item.h"

namespace qs {

class CanvasGroup;
class Image;
class Text;

/// The tile that shows one item and its quantity in a reward list. A tap tells what the item is.
class InventoryItemBox : public Component {
public:
    static constexpr float DefaultSize = 112;

    Ref<Image> itemImage;
    Ref<Image> rarityBackground;
    Ref<Text> quantityText;
    /// For lists that fade their boxes in.
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> checkMarkGo;
    /// A copy of the item shown, or none: lists may show items that no table has.
    std::optional<InventoryItem> item;

    /// Without an item, the box keeps what it showed.
    void Setup(const InventoryItem* newItem, float newQuantity);
    void Setup(CurrencyType currency, float newQuantity);
    /// Also marks the quantity as raised.
    void MultiplyQuantity(float multiplier);
    /// For tests; nothing in the game asks.
    float GetQuantity() const { return quantity; }
    /// Marks the reward as claimed.
    void SetCheckMark(bool isActive) { checkMarkGo->SetActive(isActive); }
    void OnItemClicked();

    /// The background of a rarity; none for a value that is no rarity.
    static std::optional<Color> GetRaritySprite(int rarity);

    /// Builds the parts above on its node, which becomes a square of that size.
    void BuildLayout(float size);

private:
    float quantity = 0;
};

/// An empty box on a new child of `parent`.
InventoryItemBox& BuildInventoryItemBox(Node& parent, float size = InventoryItemBox::DefaultSize);

}  // namespace qs
