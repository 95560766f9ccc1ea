#pragma once

#include <string>

#include "game/core/granted_item.h"
#include "game/events/growth/growth_shop.h"

namespace qs {

/// What an offer of the ticket shop grants, to the normal profile.
GrantedItem GrantedItemOf(const GrowthShopItemStruct& offer);

/// Its own name, else that of what it grants; "Unknown" for a mount, pet or gear that the tables lack.
std::string GrantedItemName(const GrowthShopItemStruct& offer);

/// What the row of an offer of cards is called, by which tests and tours find it; null for an offer of anything else.
const char* CardRowName(const GrowthShopItemStruct& offer);

}  // namespace qs
