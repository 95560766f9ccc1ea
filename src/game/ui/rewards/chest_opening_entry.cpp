#include "game/ui/rewards/chest_opening_entry.h"

#include "game/core/game_config.h"

namespace qs {

InventoryItemEntry InventoryItemEntry::Of(const InventoryItem* item, int quantity) {
    return {ConfigRow<InventoryItem>::Of(&GameConfig::inventoryItems, item), quantity};
}

}  // namespace qs
