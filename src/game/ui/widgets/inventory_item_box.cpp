/*
 * Fills an item tile and answers a tap with the description bubble. The currency overload looks up
 * the item and passes it to the other `Setup`, which stores a copy and the exact quantity.
 * `MultiplyQuantity` works on that stored number, not on the shortened text, and the next `Setup`
 * with an item undoes its colour and scale.
 */
#include "game/ui/widgets/inventory_item_box.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/util/texts.h"
#include "game/ui/widgets/item_description_popup.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {
namespace {

constexpr float RaisedScale = 1.2f;
constexpr float RaiseSeconds = 0.5f;

}  // namespace

void InventoryItemBox::Setup(const InventoryItem* newItem, float newQuantity) {
    if (!newItem) return;
    // Copied, so a later tap does not depend on how long the caller's item lives.
    item = *newItem;
    quantity = newQuantity;
    itemImage->sprite = newItem->icon;
    itemImage->SetEnabled(static_cast<bool>(newItem->icon));
    rarityBackground->color = GetRaritySprite(RarityLevel(newItem->rarity)).value_or(Color::White);
    quantityText->SetText(Extentions::ToStringShortenedNumber(quantity, "0.0"));
    quantityText->node().SetActive(newItem->isStackable);
    // Lists reuse their boxes, and a new reward has not been raised.
    Tween::KillAll(quantityText);
    // Has to follow the kill, since a raise still running would go on changing the scale.
    quantityText->node().SetScale(1);
    quantityText->color = Color::White;
}

void InventoryItemBox::Setup(CurrencyType currency, float newQuantity) {
    Setup(CurrencyManager::GetInventoryItemByCurrencyType(currency), newQuantity);
}

void InventoryItemBox::MultiplyQuantity(float multiplier) {
    // Calls add up: 10 raised by 2 and then by 3 is 60.
    quantity *= multiplier;
    quantityText->SetText(Extentions::ToStringShortenedNumber(quantity));
    quantityText->color = Color::Green;
    Tween::Scale(quantityText, RaisedScale, RaiseSeconds).SetEase(Ease::OutBack);
}

void InventoryItemBox::OnItemClicked() {
    if (!item) return;
    const std::string& description = item->itemDecription.empty() ? item->itemName : item->itemDecription;
    ItemDescriptionPopup::Instance()->ShowPopup(description, node().Position());
}

std::optional<Color> InventoryItemBox::GetRaritySprite(int rarity) {
    return HasRarityLook(rarity) ? std::optional(RarityLookOf(rarity).frame) : std::nullopt;
}

}  // namespace qs
