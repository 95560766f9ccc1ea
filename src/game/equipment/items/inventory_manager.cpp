/*
 * Keeps item slots in memory and finds them by the item's name. Adding and removing change only
 * that memory, and the record is written or read only when saving or loading is called. A record
 * holds just names and quantities, so loading takes everything else about an item from the current
 * config.
 */
#include "game/equipment/items/inventory_manager.h"

#include <algorithm>

#include "engine/storage/record.h"
#include "game/core/currency/inventory_item.h"
#include "game/core/game_config.h"
#include "game/persistence/saved_keys.h"

namespace qs {
namespace {

struct InventorySlotData {
    std::string itemName;
    int quantity = 0;
};
BOOST_DESCRIBE_STRUCT(InventorySlotData, (), (itemName, quantity))

struct InventoryData {
    std::vector<InventorySlotData> items;
};
BOOST_DESCRIBE_STRUCT(InventoryData, (), (items))

std::vector<InventorySlot>::iterator FindSlot(std::vector<InventorySlot>& slots, const InventoryItem& item) {
    return std::ranges::find(slots, item.itemName,
                             [](const InventorySlot& slot) -> const std::string& { return slot.item.itemName; });
}

}  // namespace

// Whether to stack is read from the item passed in, not from the slot's copy. An unstackable item
// added with an amount of 5 takes one new slot holding 5, not five slots.
void InventoryManager::AddItem(const InventoryItem* newItem, int amount) {
    if (!newItem || amount <= 0) return;
    const auto slot = FindSlot(inventory, *newItem);
    if (newItem->isStackable && slot != inventory.end()) {
        slot->quantity = SaturatingAdd(slot->quantity, amount);
    } else {
        inventory.push_back({*newItem, amount});
    }
}

void InventoryManager::RemoveItem(const InventoryItem* item, int amount) {
    if (!item) return;
    const auto slot = FindSlot(inventory, *item);
    if (slot == inventory.end()) return;
    // Subtracting as double keeps the step from overflowing before the clamp. Taking 5 from a slot
    // of 3 gives -2 and erases it; the missing 2 are not taken from another slot of the same name.
    slot->quantity = SaturateToInt(static_cast<double>(slot->quantity) - amount);
    if (slot->quantity <= 0) inventory.erase(slot);
}

void InventoryManager::ConsumeItem(const InventoryItem* item) {
    if (item && item->isConsumable) RemoveItem(item, 1);
}

void InventoryManager::SaveInventory() const {
    InventoryData data;
    for (const InventorySlot& slot : inventory) data.items.push_back({slot.item.itemName, slot.quantity});
    SaveRecord(SaveKey, data);
}

void InventoryManager::LoadInventory() {
    const auto data = TryLoadRecord<InventoryData>(SaveKey);
    // Without a record the slots in memory stay as they are, as the clearing comes only after a
    // successful read.
    if (!data) return;
    inventory.clear();
    const auto& authored = Config().inventoryItems;
    for (const InventorySlotData& entry : data->items) {
        const auto item = std::ranges::find(authored, entry.itemName, &InventoryItem::itemName);
        if (item != authored.end()) inventory.push_back({*item, entry.quantity});
    }
}

namespace {

const SavedKey SavedKeys[] = {SavedKey::Carried({"InventorySave", InventoryManager::SaveKey, ""})};

}  // namespace

}  // namespace qs
