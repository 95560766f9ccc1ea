#pragma once

#include <vector>

#include "game/core/currency/inventory_item.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// A copy of its item, known by the item's name as the save knows it.
struct InventorySlot {
    InventoryItem item;
    int quantity = 0;
};

/// A small stacking inventory with a saved record of its own. Balances are not kept here but by `CurrencyManager`.
/// Nothing in the game puts items in it yet: it is kept, with its stored record, for the items to come.
class InventoryManager : public MonoSingleton<InventoryManager> {
public:
    static constexpr const char* SaveKey = "InventorySave";

    const std::vector<InventorySlot>& Slots() const { return inventory; }

    /// An item that does not stack takes a new slot each time.
    void AddItem(const InventoryItem* newItem, int amount);
    /// From the first slot that holds it, which goes when it is empty.
    void RemoveItem(const InventoryItem* item, int amount);
    void ConsumeItem(const InventoryItem* item);

    void SaveInventory() const;
    /// Entries that name no authored item are dropped.
    void LoadInventory();

private:
    std::vector<InventorySlot> inventory;
};

}  // namespace qs
