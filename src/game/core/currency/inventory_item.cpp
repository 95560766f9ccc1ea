/*
 * Registers the inventory items as a list asset, read from the path that
 * `GameConfig::inventoryItems` gives, and turns one item into a single line of text.
 */
#include "game/core/currency/inventory_item.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "game/core/asset_kinds.h"
#include "game/core/game_config.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::List<InventoryItem>(TablePath(&GameConfig::inventoryItems))};

std::string InventoryItem::ToString() const {
    return fmt::format("{} [{}] - {} - {}", itemName, EnumName(rarity), isConsumable ? "Consumable" : "Non-Consumable",
                       isStackable ? "Stackable" : "Non-Stackable");
}

}  // namespace qs
