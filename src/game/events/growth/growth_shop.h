#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/ui/sprite.h"
#include "game/core/config/feature_unlock.h"
#include "game/core/currency/currency_type.h"
#include "game/core/rarity.h"

namespace qs {

/// What an offer of the ticket shop grants.
enum class GrowthShopItemType { MountCard, PetCard, GearCard, Gems, Energy, EpicChestKey };
BOOST_DESCRIBE_ENUM(GrowthShopItemType, MountCard, PetCard, GearCard, Gems, Energy, EpicChestKey)

/// One offer of the ticket shop, bought as often as the player likes. A row of assets/data/growth_shop.json; pets,
/// mounts and gear are named by their ids (-1 for none).
struct GrowthShopItemStruct {
    int mountData = -1;
    int petData = -1;
    std::string customItemName;
    Sprite customItemSprite;
    GrowthShopItemType itemCurrencyType = GrowthShopItemType::Gems;
    int mountItemAmount = 0;
    int petItemAmount = 0;
    int gearData = -1;
    Rarity gearRarity{};
    int gearItemAmount = 0;
    int inventoryItemAmount = 0;
    CurrencyType priceCurrencyType = CurrencyType::GrowthEventTicket;
    /// 0 or less is free.
    int priceAmount = 0;
    /// The inline sprite before the price.
    int priceSpriteIndex = 41;

    int GrantedAmount() const;
    /// None for offers that are always open.
    std::optional<FeatureType> GetFeatureType() const;
};
BOOST_DESCRIBE_STRUCT(GrowthShopItemStruct, (),
                      (mountData, petData, customItemName, customItemSprite, itemCurrencyType, mountItemAmount,
                       petItemAmount, gearData, gearRarity, gearItemAmount, inventoryItemAmount, priceCurrencyType,
                       priceAmount, priceSpriteIndex))

const std::vector<GrowthShopItemStruct>& AllGrowthShopItems();

namespace GrowthShop {

/// "Unlocks at\nTimeline 2,\nEra 3", or nothing for an era index of 0 or less.
std::string UnlockText(int eraIndex, int erasPerTimeline);
/// "<sprite=41>40"
std::string PriceText(const GrowthShopItemStruct& offer);

}  // namespace GrowthShop

}  // namespace qs
