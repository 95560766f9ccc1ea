/*
 * Turns the rewards of a chest into granted items, in the same order, so that gear and inventory
 * items can go through the same popup.
 */
#include "game/ui/rewards/chest_opening_entry.h"

#include "game/core/game_config.h"

namespace qs {

InventoryItemEntry InventoryItemEntry::Of(const InventoryItem* item, int quantity) {
    return {ConfigRow<InventoryItem>::Of(&GameConfig::inventoryItems, item), quantity};
}

std::vector<GrantedItem> GrantedItemsOf(const std::vector<ChestOpeningEntry>& entries) {
    std::vector<GrantedItem> items;
    for (const ChestOpeningEntry& entry : entries) {
        if (const auto* gear = std::get_if<GearEntry>(&entry))
            items.push_back(GrantedItem::Gear(gear->gearID, gear->rarity));
        // The row is tested before its currency type is read; the quantity is passed on unchanged,
        // even when it is zero.
        if (const auto* item = std::get_if<InventoryItemEntry>(&entry); item && item->inventoryItem)
            items.push_back(GrantedItem::Of(item->inventoryItem->currencyType, item->quantity));
    }
    return items;
}

}  // namespace qs
