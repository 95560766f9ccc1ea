#pragma once

#include <string_view>

#include "playtest/bot/pacing.h"

namespace qs {

class Driver;

namespace bot {

/// Whether the shop of that name has not been looked into on this day of the server's clock. A player has a look
/// once a day, when its free items and its gem items come back.
bool IsTimedShopDue(std::string_view shop);

/// On an open timed-item shop, as a player who watches no adverts: takes every item that is free now, and those sold
/// for gems that can be spared, noting each as a use. Notes the shop as looked into today.
void TakeTimedItems(Driver& driver, std::string_view shop, Use use);

}  // namespace bot
}  // namespace qs
