/*
 * Fills one timed shop card and builds its widgets. BuildTimedItemPurchaseLabel lays out the card
 * and stores the period, currency and amount, but leaves the texts empty, so InitLabel must follow
 * with the number already taken. InitLabel hands over to HandleLabel, which sets the button and
 * the text from currentAmount and maxAmount; after either changes, another HandleLabel is enough.
 */
#include "game/shop/offers/timed_item_purchase_label.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/currency/inventory_item.h"
#include "game/ui/kit/kit.h"

namespace qs {

void TimedItemPurchaseLabel::InitLabel(int count) {
    const InventoryItem* item = CurrencyManager::GetInventoryItemByCurrencyType(itemType);
    // With no inventory item for the currency, the sprite stays as it was.
    if (item) itemTypeImage->sprite = item->icon;
    itemAmountText->SetText(std::to_string(itemAmount));
    currentAmount = count;
    HandleLabel();
}

void TimedItemPurchaseLabel::HandleLabel() {
    button->interactable = currentAmount < maxAmount;
    button->SetAffordable(currentAmount < maxAmount);
    HandleItemTypeText();
}

void TimedItemPurchaseLabel::HandleItemTypeText() {
    const InventoryItem* item = CurrencyManager::GetInventoryItemByCurrencyType(itemType);
    // Shows what is left, not what was taken: with maxAmount 3 and currentAmount 1 the second line
    // reads (2/3). Without an inventory item the enum's name stands in for the item's.
    itemTypeText->SetText(fmt::format("{} {}\n<size=20>({}/{})</size>", EnumName(timePeriod),
                                      item ? item->itemName : std::string(EnumName(itemType)),
                                      maxAmount - currentAmount, maxAmount));
}

TimedItemPurchaseLabel& BuildTimedItemPurchaseLabel(Node& parent, TimePeriod period, CurrencyType type, int amount) {
    Image& card = kit::Named("TimedItem", kit::Card(parent, Theme::White, At::Size(200, 280)));
    auto& label = card.node().Add<TimedItemPurchaseLabel>();
    label.timePeriod = period;
    label.itemType = type;
    label.itemAmount = amount;
    label.itemTypeText = kit::InkLabel(card, "", 24, At::TopStrip(64, 8, 8, 8));
    label.itemTypeImage = kit::Icon(card, "", At::Center(80, 80, 0, 20));
    label.itemAmountText = kit::InkLabel(card, "", 30, At::Center(160, 36, 0, -32));
    label.button = kit::Named("Take", kit::Button(card, "Take", Theme::Green, At::Bottom(170, 72, 0, 12)));
    return label;
}

}  // namespace qs
