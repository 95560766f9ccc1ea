#include "game/core/currency/inventory_item.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"

namespace qs {

std::string InventoryItem::ToString() const {
    return fmt::format("{} [{}] - {} - {}", itemName, EnumName(rarity), isConsumable ? "Consumable" : "Non-Consumable",
                       isStackable ? "Stackable" : "Non-Stackable");
}

}  // namespace qs
