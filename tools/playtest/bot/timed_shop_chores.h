#pragma once

#include <string_view>

#include "playtest/bot/pacing.h"

namespace qs {

class Driver;

namespace bot {

/// A player has a look into a shop once a day, when its free items and its gem items come back: see `IsDueToday`.
/// When `shop` is due and its `opener` can be tapped, opens it and, as a player who watches no adverts, takes every
/// item that is free now and those sold for gems that can be spared, noting each as a use; marks the shop done today
/// and closes it again.
void VisitTimedShop(Driver& driver, std::string_view opener, std::string_view shop, Use use);

}  // namespace bot
}  // namespace qs
