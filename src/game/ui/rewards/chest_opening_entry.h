#pragma once

#include <variant>

namespace qs {

enum class Rarity;
struct GearData;
struct InventoryItem;

struct GearEntry {
    const GearData* gearData = nullptr;
    Rarity rarity{};
};

struct InventoryItemEntry {
    const InventoryItem* inventoryItem = nullptr;
    int quantity = 0;
};

/// One reward that a chest has granted.
using ChestOpeningEntry = std::variant<GearEntry, InventoryItemEntry>;

}  // namespace qs
