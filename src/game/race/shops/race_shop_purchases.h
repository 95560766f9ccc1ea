#pragma once

#include <string>

#include "engine/base/event.h"
#include "game/core/time/race_event_window.h"
#include "game/shop/iap/iap_product.h"

namespace qs {

struct RaceShopPackData;

/// What the race shop has sold in each cycle, kept in the cycle's save, and the grants of its offers.
namespace RaceShopPurchaseLimitTracker {

inline constexpr const char* PurchaseCountKeyPrefix = "RaceShop.PurchaseCount.";

/// Raised after each purchase that was counted.
Event<IAPProduct>& OnPurchaseTracked();

/// The race of the leaderboard, while it is on.
bool TryGetCurrentRaceWindow(RaceEventWindow& window);
/// 0 while no race is on.
int GetPurchaseCount(IAPProduct product);
/// Counts nothing while no race is on.
void IncrementPurchaseCount(IAPProduct product);
bool IsLimitReached(const RaceShopPackData& pack);

/// Buys a pack unless its limit is reached; on completion grants it and counts it.
void TryPurchaseWithLimit(IAPProduct product, const std::string& source);
void GivePackRewards(const RaceShopPackData& pack);

}  // namespace RaceShopPurchaseLimitTracker

/// Buys an energy offer. An offer without race energy sells nothing.
void PurchaseRaceEnergyOffer(IAPProduct product, const std::string& source);

}  // namespace qs
