/*
 * Carries out a purchase from check to report. BuyerOf gathers the current count, balance,
 * availability and grantability, and PurchaseRefusal judges them against the item. Only then does
 * Buy pay, give, count and save, in that order, with the popup and the analytics event at the end.
 */
#include "game/race/shops/race_event_shop_purchases.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_mode.h"
#include "game/race/shops/race_event_shop_items.h"
#include "game/ui/rewards/grants.h"
#include "game/ui/rewards/rewards_panel.h"
#include "services/publisher/analytics.h"
#include "services/publisher/cloud_storage.h"

namespace qs::RaceEventShopPurchases {
namespace {

using Item = RaceEventShopItemStruct;

void ShowGranted(const GrantedItem& granted) {
    const auto rewards = RewardsPanel::Instance();
    // Without a rewards panel the item is still granted, just not shown.
    if (rewards && granted.amount >= 1) rewards->DisplayReward(granted);
}

void SendPurchased(const Item& item) {
    // By now the item is paid for and granted, so a standard exception from reporting is logged
    // and does not reach the buyer.
    try {
        Analytics::Event("race_event_shop_purchased", AnalyticsLevel(),
                         {{"item_type", std::string(EnumName(item.itemCurrencyType))},
                          {"item_name", ItemName(item)},
                          {"price", item.priceAmount},
                          {"reward_amount", item.GetItemAmount()}});
    } catch (const std::exception& error) {
        Log::Warning("Tormalis event error (race_event_shop_purchased): {}", error.what());
    }
}

}  // namespace

// In race mode an item is open even if its own feature is still locked.
bool IsAvailable(const Item& item) { return item.IsUnlocked() || InRaceMode(); }

bool CanGrant(const Item& item) { return Grants::CanGive(GrantedItemOf(item)); }

RaceEventShopBuyer BuyerOf(const Item& item) {
    const auto currencies = CurrencyManager::Instance();
    return {.purchaseCount = item.GetPurchaseCount(),
            .balance = currencies ? currencies->GetCurrencyCount(item.priceCurrencyType) : 0,
            .isAvailable = IsAvailable(item),
            .canGrant = CanGrant(item)};
}

bool Buy(const Item& item) {
    const auto currencies = CurrencyManager::Instance();
    // Judged afresh at the moment of buying, as the button may reflect an older balance. Nothing
    // has changed yet when this returns false.
    if (!currencies || PurchaseRefusal(item, BuyerOf(item)) != RaceEventShopRefusal::None) return false;
    if (item.priceAmount > 0) currencies->SpendCurrency(item.priceCurrencyType, item.priceAmount, PurchaseSource);
    const GrantedItem granted = GrantedItemOf(item);
    Grants::Give(granted, PurchaseSource);
    item.IncrementPurchaseCount();
    // Comes after paying, giving and counting so that one save covers all three; an earlier one
    // could store the payment without the item.
    Slot<CloudStorage>().Save();
    ShowGranted(granted);
    SendPurchased(item);
    return true;
}

}  // namespace qs::RaceEventShopPurchases
