/*
 * Loads the ticket shop's offers and tells for each one which amount applies, which feature gates
 * it and how its price reads.
 */
#include "game/events/growth/growth_shop.h"

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "game/core/util/texts.h"

namespace qs {

// A row has four amount fields, and the item type picks the one that counts; the others are
// ignored.
int GrowthShopItemStruct::GrantedAmount() const {
    switch (itemCurrencyType) {
        case GrowthShopItemType::MountCard: return mountItemAmount;
        case GrowthShopItemType::PetCard: return petItemAmount;
        case GrowthShopItemType::GearCard: return gearItemAmount;
        case GrowthShopItemType::Gems:
        case GrowthShopItemType::Energy:
        case GrowthShopItemType::EpicChestKey: return inventoryItemAmount;
    }
    // Reached only by a value outside the enum. The 0 makes GrowthShopManager::CanGrant refuse the
    // offer.
    return 0;
}

std::optional<FeatureType> GrowthShopItemStruct::GetFeatureType() const {
    switch (itemCurrencyType) {
        case GrowthShopItemType::MountCard: return FeatureType::Mounts;
        case GrowthShopItemType::PetCard: return FeatureType::Pet;
        case GrowthShopItemType::GearCard: return FeatureType::Gear;
        case GrowthShopItemType::Gems:
        case GrowthShopItemType::Energy:
        case GrowthShopItemType::EpicChestKey: return std::nullopt;
    }
    return FeatureType::Mounts;
}

const std::vector<GrowthShopItemStruct>& AllGrowthShopItems() {
    // Shop rows and TryBuy address offers by their position in this list.
    return LoadAsset<std::vector<GrowthShopItemStruct>>("data/growth_shop.json");
}

namespace GrowthShop {

std::string UnlockText(int eraIndex, int erasPerTimeline) {
    return Extentions::UnlocksAtText(eraIndex, erasPerTimeline);
}

std::string PriceText(const GrowthShopItemStruct& offer) {
    // A price of 0 is still printed as a number.
    return fmt::format("<sprite={}>{}", offer.priceSpriteIndex, offer.priceAmount);
}

}  // namespace GrowthShop

}  // namespace qs
