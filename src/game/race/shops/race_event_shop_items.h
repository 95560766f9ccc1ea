#pragma once

#include <string>

#include "game/core/granted_item.h"
#include "game/race/shops/race_event_shop_rules.h"

namespace qs {

/// What an item of the race event shop grants. Gems go to the normal profile, where they are spent; energy, keys and
/// race energy to the race's own, as they always have.
GrantedItem GrantedItemOf(const RaceEventShopItemStruct& item);

/// Its own name, else that of what it grants; "Unknown" for a mount, pet or gear that the tables lack.
std::string ItemName(const RaceEventShopItemStruct& item);

}  // namespace qs
