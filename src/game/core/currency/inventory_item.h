#pragma once

#include <boost/describe.hpp>
#include <string>

#include "engine/ui/sprite.h"
#include "game/core/currency/currency_type.h"
#include "game/core/rarity.h"

namespace qs {

/// A currency as reward lists show it. `GameConfig::inventoryItems` has one for each.
struct InventoryItem {
    std::string itemName;
    CurrencyType currencyType{};
    Sprite icon;
    std::string itemDecription;
    Rarity rarity{};
    bool isConsumable = false;
    /// Only a stackable item shows a quantity.
    bool isStackable = true;

    /// "Gems [Epic] - Non-Consumable - Stackable"
    /// For logs and tests; nothing in the game shows it.
    std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(InventoryItem, (),
                      (itemName, currencyType, icon, itemDecription, rarity, isConsumable, isStackable))

}  // namespace qs
