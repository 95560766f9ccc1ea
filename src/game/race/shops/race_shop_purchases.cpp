/*
 * Starts the race shop's purchases and, when they complete, hands over what was bought. A pack
 * passes TryPurchaseWithLimit, which checks the limit, then on completion grants the rewards and
 * boosts and raises the count. An energy offer takes a shorter path without limit or count. Counts
 * are stored per race cycle and product, so a new cycle starts again from 0 without any reset.
 * OnPurchaseTracked tells the shop's buttons that a count has changed.
 */
#include "game/race/shops/race_shop_purchases.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/time/time_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/race/boosts/race_game_stats_manager.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/race/event/race_event_manager.h"
#include "game/race/shops/race_shop_rules.h"
#include "game/shop/iap/iap_manager.h"
#include "game/social/game/leader_board_manager.h"
#include "game/ui/rewards/rewards_panel.h"

namespace qs {
namespace {

using Storage = GameplaySaveScopeStorage;

struct PurchaseEvents {
    Event<IAPProduct> onPurchaseTracked;
};

// In cycle 7 the key is "RaceShop.PurchaseCount.7." followed by the product's enum name. Renaming
// an enum value or the prefix would lose the counts already saved.
std::string CountKey(int cycleIndex, IAPProduct product) {
    return fmt::format("{}{}.{}", RaceShopPurchaseLimitTracker::PurchaseCountKeyPrefix, cycleIndex, EnumName(product));
}

/// Gems and tickets are spent in the normal game, and everything else of the race's own in its cycle.
void GrantCurrency(CurrencyType type, int amount, const std::string& source) {
    CurrencyManager& currencies = *CurrencyManager::Instance();
    if (type == CurrencyType::Gems || type == CurrencyType::GrowthEventTicket) {
        currencies.AddCurrency(type, amount, source);
    } else {
        currencies.AddCurrencyToRaceEvent(type, amount, source);
    }
}

void GrantReward(const RaceShopPackReward& reward, const std::string& source) {
    if (reward.amount <= 0) return;
    const auto energy = RaceEnergyManager::Instance();
    // Energy goes through its own manager with overflow allowed, because it was paid for. Without
    // that manager it is added as a currency of the race event, like the other race currencies.
    if (reward.currencyType == CurrencyType::RaceEnergy && energy) {
        energy->AddEnergy(reward.amount, source, /*allowOverflow=*/true);
    } else {
        GrantCurrency(reward.currencyType, reward.amount, source);
    }
}

/// What a purchase completes with: the scene that it began in may have gone.
Node& Buyer() { return Scene::PersistentRoot(); }

}  // namespace

namespace RaceShopPurchaseLimitTracker {

Event<IAPProduct>& OnPurchaseTracked() { return Slot<PurchaseEvents>().onPurchaseTracked; }

// The race manager may answer with the next race, so isActiveNow decides the result. After false
// the window can still describe a race that has not begun; use it only after true.
bool TryGetCurrentRaceWindow(RaceEventWindow& window) {
    window = {};
    const auto races = RaceEventManager::Instance();
    bool isActiveNow = false;
    return races &&
           races->TryGetCurrentOrNextWindow(LinkedRaceEventConfig(), TimeManager::GetCurrentServerDateTime(), window,
                                            isActiveNow) &&
           isActiveNow;
}

int GetPurchaseCount(IAPProduct product) {
    RaceEventWindow window;
    if (!TryGetCurrentRaceWindow(window)) return 0;
    // A product never bought in this cycle has no key yet and reads as 0.
    return Storage::GetInt(CountKey(window.CycleIndex, product), 0, GameplaySaveScope::RaceEvent);
}

void IncrementPurchaseCount(IAPProduct product) {
    RaceEventWindow window;
    if (!TryGetCurrentRaceWindow(window)) return;
    const std::string key = CountKey(window.CycleIndex, product);
    Storage::SetInt(key, Storage::GetInt(key, 0, GameplaySaveScope::RaceEvent) + 1, GameplaySaveScope::RaceEvent);
    Prefs::Flush();
    // Raised only after the new count is stored, because the listeners read it again to decide
    // whether the pack is sold out.
    OnPurchaseTracked().Invoke(product);
}

bool IsLimitReached(const RaceShopPackData& pack) {
    // With a limit of 3, counts 0 to 2 allow a purchase and 3 stops it. The default of -1 skips
    // the count altogether. While no race is on the count is 0, so no limit is reached.
    return pack.maxPurchaseCount > 0 && GetPurchaseCount(pack.iapProduct) >= pack.maxPurchaseCount;
}

void TryPurchaseWithLimit(IAPProduct product, const std::string& source) {
    const RaceShopPackData* pack = RaceShopConfig().GetPackData(product);
    if (!pack || IsLimitReached(*pack)) return;
    // An empty source falls back to the pack's own. The callback keeps a pointer into the config,
    // so the loaded config has to outlive the purchase.
    IAPManager::Purchase(product, source.empty() ? pack->purchaseSource : source,
                         {Buyer(), [pack] {
                              // Rewards and count both wait for completion, so a purchase that
                              // does not complete uses up none of the limit.
                              GivePackRewards(*pack);
                              IncrementPurchaseCount(pack->iapProduct);
                          }});
}

void GivePackRewards(const RaceShopPackData& pack) {
    // The default stem gives "race_shop_purchase".
    const std::string source = pack.purchaseSource + "_purchase";
    std::vector<GrantedItem> shown;
    for (const RaceShopPackReward& reward : pack.rewards) {
        GrantReward(reward, source);
        // A currency without an inventory item is still granted, but left out of the rewards
        // panel.
        if (CurrencyManager::GetInventoryItemByCurrencyType(reward.currencyType)) {
            shown.push_back(GrantedItem::Of(reward.currencyType, reward.amount));
        }
    }
    if (!pack.boosts.empty()) {
        if (const auto boosts = RaceGameStatsManager::Instance()) boosts->ApplyPackBoosts(pack.boosts);
    }
    // A pack that holds only boosts has nothing to list, so no panel opens.
    if (const auto rewards = RewardsPanel::Instance(); rewards && !shown.empty()) rewards->DisplayRewards(shown);
}

}  // namespace RaceShopPurchaseLimitTracker

void PurchaseRaceEnergyOffer(IAPProduct product, const std::string& source) {
    const RaceShopPackData* pack = RaceShopConfig().GetPackData(product);
    // Only the first reward is looked at, here and on completion, so an energy offer must list its
    // race energy first.
    if (!pack || pack->rewards.empty() || pack->rewards.front().currencyType != CurrencyType::RaceEnergy) return;
    IAPManager::Purchase(product, source,
                         {Buyer(), [pack] {
                              const int amount = pack->rewards.front().amount;
                              if (const auto energy = RaceEnergyManager::Instance()) {
                                  energy->AddEnergy(amount, "race_energy_pack",
                                                    /*allowOverflow=*/true);
                              }
                              if (const auto rewards = RewardsPanel::Instance()) {
                                  rewards->DisplayReward(GrantedItem::Of(CurrencyType::RaceEnergy, amount));
                              }
                          }});
}

}  // namespace qs
