#include "game/race/shops/race_event_shop_purchases.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_mode.h"
#include "game/energy/energy_manager.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/race/shops/race_event_shop_items.h"
#include "game/ui/rewards/rewards_panel.h"
#include "services/publisher/analytics.h"
#include "services/publisher/cloud_storage.h"

namespace qs::RaceEventShopPurchases {
namespace {

using Item = RaceEventShopItemStruct;
using Type = RaceEventShopItemType;

/// Gems go to the normal profile, where they are spent; energy and keys to the race's own, as they always have.
void Grant(const Item& item) {
    const std::string source = PurchaseSource;
    const int amount = item.GetItemAmount();
    CurrencyManager& currencies = *CurrencyManager::Instance();
    switch (item.itemCurrencyType) {
        case Type::MountCard: MountSaveLoad::Instance()->AddMountCards(item.mountData, amount); break;
        case Type::PetCard: PetCardsManager::Instance()->AddPetCards(item.petData, amount); break;
        case Type::GearCard:
            for (int i = 0; i < amount; ++i) {
                GearPanel::Instance()->AddGear({.gearRarity = item.gearRarity, .gearID = item.gearData});
            }
            break;
        case Type::Gems: currencies.AddCurrency(CurrencyType::Gems, amount, source); break;
        case Type::Energy: EnergyManager::Instance()->AddRaceEventEnergy(amount, source); break;
        case Type::EpicChestKey: currencies.AddCurrencyToRaceEvent(CurrencyType::EpicChestKey, amount, source); break;
        case Type::RaceEnergy: RaceEnergyManager::Instance()->AddEnergy(amount, source, /*allowOverflow=*/true); break;
    }
}

void ShowGranted(const Item& item) {
    const auto rewards = RewardsPanel::Instance();
    const int amount = item.GetItemAmount();
    if (!rewards || amount < 1) return;
    switch (item.itemCurrencyType) {
        case Type::MountCard:
            rewards->DisplayReward(MountOf(item), RarityOf(item), amount, RarityColorOf(item));
            return;
        case Type::PetCard: rewards->DisplayReward(PetOf(item), RarityOf(item), amount, RarityColorOf(item)); return;
        // One box, however many copies.
        case Type::GearCard: rewards->DisplayReward(GearOf(item), item.gearRarity); return;
        default: rewards->DisplayReward(item.GetInventoryCurrencyType(), amount); return;
    }
}

void SendPurchased(const Item& item) {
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

bool IsAvailable(const Item& item) { return item.IsUnlocked() || InRaceMode(); }

bool CanGrant(const Item& item) {
    switch (item.itemCurrencyType) {
        case Type::MountCard: return MountOf(item) && MountSaveLoad::Instance();
        case Type::PetCard: {
            const auto cards = PetCardsManager::Instance();
            return PetOf(item) && cards && cards->GetPetSaveSettings().Find(item.petData);
        }
        case Type::GearCard: return GearOf(item) != nullptr;
        case Type::Gems:
        case Type::EpicChestKey: return static_cast<bool>(CurrencyManager::Instance());
        case Type::Energy: return static_cast<bool>(EnergyManager::Instance());
        case Type::RaceEnergy: return static_cast<bool>(RaceEnergyManager::Instance());
    }
    return false;
}

RaceEventShopBuyer BuyerOf(const Item& item) {
    const auto currencies = CurrencyManager::Instance();
    return {.purchaseCount = item.GetPurchaseCount(),
            .balance = currencies ? currencies->GetCurrencyCount(item.priceCurrencyType) : 0,
            .isAvailable = IsAvailable(item),
            .canGrant = CanGrant(item)};
}

bool Buy(const Item& item) {
    const auto currencies = CurrencyManager::Instance();
    if (!currencies || PurchaseRefusal(item, BuyerOf(item)) != RaceEventShopRefusal::None) return false;
    if (item.priceAmount > 0) currencies->SpendCurrency(item.priceCurrencyType, item.priceAmount, PurchaseSource);
    Grant(item);
    item.IncrementPurchaseCount();
    Slot<CloudStorage>().Save();
    ShowGranted(item);
    SendPurchased(item);
    return true;
}

}  // namespace qs::RaceEventShopPurchases
