#pragma once

#include "game/shop/panel/shop_manager.h"

namespace qs {

/// Sends the player to a section of the shop, with its tab lit. Close your own panel first.
void GoToShop(ShopSectionType section);

}  // namespace qs
