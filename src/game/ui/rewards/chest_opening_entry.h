#pragma once

#include <variant>

namespace qs {

enum class Rarity;
struct InventoryItem;

/// A piece of gear, by its id: the rewards popup asks the gear's own box to show it.
struct GearEntry {
    int gearID = -1;
    Rarity rarity{};
};

struct InventoryItemEntry {
    const InventoryItem* inventoryItem = nullptr;
    int quantity = 0;
};

/// One reward that a chest has granted.
using ChestOpeningEntry = std::variant<GearEntry, InventoryItemEntry>;

}  // namespace qs
