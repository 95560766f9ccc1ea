#pragma once

#include "game/race/shops/race_event_shop_rules.h"

namespace qs {

/// Buying in the race event shop, apart from the panel that shows it: the price is spent, the item handed over and
/// counted in its cycle, the save sent to the cloud, and the item shown in the rewards popup.
namespace RaceEventShopPurchases {

inline constexpr const char* PurchaseSource = "race_event_shop_purchase";

/// Its feature is open, or a race is on.
bool IsAvailable(const RaceEventShopItemStruct& item);
/// Whether the tables have what it names and its keeper is there to take it; an item that cannot keeps its price.
bool CanGrant(const RaceEventShopItemStruct& item);
/// What the player and the game bring to its purchase now.
RaceEventShopBuyer BuyerOf(const RaceEventShopItemStruct& item);
/// Spends the price, grants the item and counts it; false, spending nothing, when `PurchaseRefusal` refuses it.
bool Buy(const RaceEventShopItemStruct& item);

}  // namespace RaceEventShopPurchases

}  // namespace qs
