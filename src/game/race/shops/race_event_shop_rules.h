#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "game/core/config/feature_unlock.h"
#include "game/core/currency/currency_type.h"
#include "game/core/rarity.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {

/// What an item of the race event shop grants.
enum class RaceEventShopItemType { MountCard, PetCard, GearCard, Gems, Energy, EpicChestKey, RaceEnergy };
BOOST_DESCRIBE_ENUM(RaceEventShopItemType, MountCard, PetCard, GearCard, Gems, Energy, EpicChestKey, RaceEnergy)

/// One item of the race event shop, a row of assets/data/race_event_shop.json. Mounts, pets and gear are named by
/// their ids (-1 for none).
struct RaceEventShopItemStruct {
    int mountData = -1;
    int petData = -1;
    /// Replaces the item's own name when set.
    std::string customItemName;
    RaceEventShopItemType itemCurrencyType = RaceEventShopItemType::Gems;
    int mountItemAmount = 0;
    int petItemAmount = 0;
    int gearData = -1;
    Rarity gearRarity = Rarity::Common;
    int gearItemAmount = 0;
    /// For gems, energy, keys and race energy.
    int inventoryItemAmount = 0;
    CurrencyType priceCurrencyType = CurrencyType::GrowthEventTicket;
    /// 0 or less is free.
    int priceAmount = 0;
    /// The picture before the price.
    TextSprite priceSpriteIndex = TextSprite::GrowthEventTicket;
    /// In each race cycle; 0 or less is no limit.
    int maxPurchaseCount = 0;
    /// Where the cycle's purchases are counted; an item without one is never counted.
    std::string saveKey;

    /// Gems, energy, keys and race energy always are; cards and gear once their era has opened them.
    bool IsUnlocked() const;
    /// Gear for gear, Pet for pet cards, Mounts for anything else.
    FeatureType GetFeatureType() const;
    /// The era index that opens the item's feature; 0 when none is authored.
    int GetUnlockEraIndex() const;
    /// "Unlocks at\nTimeline 2,\nEra 3", or nothing.
    std::string GetUnlockText() const;
    int GetItemAmount() const;
    /// Gems for cards and gear, which show as gems where a currency is needed.
    CurrencyType GetInventoryCurrencyType() const;

    /// In the race cycle that the race captured.
    int GetPurchaseCount() const;
    void IncrementPurchaseCount() const;
    bool IsMaxPurchaseReached() const;
    /// -1 without a limit.
    int GetRemainingPurchaseCount() const;

    /// "<sprite=41>40"
    std::string PriceText() const;
    /// "2/3": purchases left of the limit.
    std::string PurchaseLimitText() const;
};
BOOST_DESCRIBE_STRUCT(RaceEventShopItemStruct, (),
                      (mountData, petData, customItemName, itemCurrencyType, mountItemAmount, petItemAmount, gearData,
                       gearRarity, gearItemAmount, inventoryItemAmount, priceCurrencyType, priceAmount,
                       priceSpriteIndex, maxPurchaseCount, saveKey))

/// The race event shop's items, in the order shown.
struct RaceEventShopItemDataSO {
    static constexpr const char* Asset = "data/race_event_shop.json";

    std::vector<RaceEventShopItemStruct> raceEventShopItemStructs;
};
BOOST_DESCRIBE_STRUCT(RaceEventShopItemDataSO, (), (raceEventShopItemStructs))

/// As authored.
const RaceEventShopItemDataSO& RaceEventShopItems();

/// Why an item cannot be bought now; None when it can.
enum class RaceEventShopRefusal { None, SoldOut, Locked, TooDear, CannotGrant };

/// What the player and the game bring to the purchase of one item.
struct RaceEventShopBuyer {
    /// Of the item, in this race cycle.
    int purchaseCount = 0;
    /// Of the item's price currency.
    int balance = 0;
    /// Its feature is open, or a race is on.
    bool isAvailable = false;
    /// The tables have what it names, and its keeper is there to take it.
    bool canGrant = false;
};

/// The first reason that stops the purchase, checked before anything is spent: a sold-out item, then a closed one, one
/// too dear (a free one never is), and one that hands nothing over or cannot be handed over.
RaceEventShopRefusal PurchaseRefusal(const RaceEventShopItemStruct& item, const RaceEventShopBuyer& buyer);

}  // namespace qs
