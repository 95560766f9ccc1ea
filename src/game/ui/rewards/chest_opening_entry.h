#pragma once

#include <variant>
#include <vector>

#include "game/core/config/config_row.h"
#include "game/core/currency/inventory_item.h"
#include "game/core/granted_item.h"

namespace qs {

enum class Rarity;

/// A piece of gear, by its id: the rewards popup asks the gear's own box to show it.
struct GearEntry {
    int gearID = -1;
    Rarity rarity{};
};

/// An item of this scene's configuration, and how many of it.
struct InventoryItemEntry {
    ConfigRow<InventoryItem> inventoryItem;
    int quantity = 0;

    static InventoryItemEntry Of(const InventoryItem* item, int quantity);
};

/// One reward that a chest has granted.
using ChestOpeningEntry = std::variant<GearEntry, InventoryItemEntry>;

/// The rewards as granted items, for the rewards popup; an item that the configuration lacks is left out.
std::vector<GrantedItem> GrantedItemsOf(const std::vector<ChestOpeningEntry>& entries);

}  // namespace qs
