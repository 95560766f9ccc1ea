/*
 * Holds the rules of a shop item: what opens it, how much it gives, how often it was bought and
 * why a purchase is refused. The item type selects which authored fields and which feature apply.
 * Purchase counts live outside the item, in race-scoped storage under its saveKey, while
 * PurchaseRefusal takes the buyer's state as an argument and reads no storage itself.
 */
#include "game/race/shops/race_event_shop_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "game/core/asset_kinds.h"
#include "game/core/game_config.h"
#include "game/core/util/feature_gate.h"
#include "game/core/util/texts.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/progression/eras/chapter_manager.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::Record<RaceEventShopItemDataSO>(RaceEventShopItemDataSO::Asset)};

namespace {

using Storage = GameplaySaveScopeStorage;

bool IsSoldOut(const RaceEventShopItemStruct& item, int purchaseCount) {
    // With a limit of 3, the item is sold out from a count of 3 on; with a limit of 0 it never is.
    return item.maxPurchaseCount > 0 && purchaseCount >= item.maxPurchaseCount;
}

}  // namespace

bool RaceEventShopItemStruct::IsUnlocked() const {
    switch (itemCurrencyType) {
        case RaceEventShopItemType::Gems:
        case RaceEventShopItemType::Energy:
        case RaceEventShopItemType::EpicChestKey:
        // Currencies need no feature, so the fallback to Mounts in GetFeatureType does not decide
        // whether they are open.
        case RaceEventShopItemType::RaceEnergy: return true;
        default: return Extentions::IsFeatureUnlocked(GetFeatureType());
    }
}

FeatureType RaceEventShopItemStruct::GetFeatureType() const {
    switch (itemCurrencyType) {
        case RaceEventShopItemType::GearCard: return FeatureType::Gear;
        case RaceEventShopItemType::PetCard: return FeatureType::Pet;
        default: return FeatureType::Mounts;
    }
}

int RaceEventShopItemStruct::GetUnlockEraIndex() const {
    const FeaureUnlockData* unlock = Config().FindFeatureUnlock(GetFeatureType());
    // A feature without an entry in the config counts as unlocked from era 0.
    return unlock ? unlock->unlockedEraIndex : 0;
}

std::string RaceEventShopItemStruct::GetUnlockText() const {
    const auto chapters = ChapterManager::Instance();
    // A timeline has its own number of eras in a race, which the text needs to name the right
    // place. Without a chapter manager the normal count is used.
    const bool race = chapters && chapters->IsRaceMode();
    return Extentions::UnlocksAtText(GetUnlockEraIndex(), race ? ChapterManager::GetRaceEraCountPerTimeline()
                                                               : ChapterManager::GetEraCountPerTimeline());
}

int RaceEventShopItemStruct::GetItemAmount() const {
    switch (itemCurrencyType) {
        case RaceEventShopItemType::MountCard: return mountItemAmount;
        case RaceEventShopItemType::PetCard: return petItemAmount;
        case RaceEventShopItemType::GearCard: return gearItemAmount;
        case RaceEventShopItemType::Gems:
        case RaceEventShopItemType::Energy:
        case RaceEventShopItemType::EpicChestKey:
        case RaceEventShopItemType::RaceEnergy: return inventoryItemAmount;
    }
    // Reached only by a value outside the enum; PurchaseRefusal turns down an amount below 1.
    return 0;
}

CurrencyType RaceEventShopItemStruct::GetInventoryCurrencyType() const {
    switch (itemCurrencyType) {
        case RaceEventShopItemType::Energy: return CurrencyType::Energy;
        case RaceEventShopItemType::EpicChestKey: return CurrencyType::EpicChestKey;
        case RaceEventShopItemType::RaceEnergy: return CurrencyType::RaceEnergy;
        // Mounts, pets and gear would also end up here, so call this for currency items only, as
        // GrantedItemOf does.
        default: return CurrencyType::Gems;
    }
}

int RaceEventShopItemStruct::GetPurchaseCount() const {
    // An item without a key always counts as never bought, so a limit set on it would not take
    // effect.
    return saveKey.empty() ? 0 : Storage::GetInt(saveKey, 0, GameplaySaveScope::RaceEvent);
}

void RaceEventShopItemStruct::IncrementPurchaseCount() const {
    if (saveKey.empty()) return;
    Storage::SetInt(saveKey, GetPurchaseCount() + 1, GameplaySaveScope::RaceEvent);
}

bool RaceEventShopItemStruct::IsMaxPurchaseReached() const { return IsSoldOut(*this, GetPurchaseCount()); }

int RaceEventShopItemStruct::GetRemainingPurchaseCount() const {
    // -1 stands for unlimited. A count above the limit, such as 3 of 2 after the limit was
    // lowered, gives 0 and not a negative number.
    return maxPurchaseCount <= 0 ? -1 : std::max(0, maxPurchaseCount - GetPurchaseCount());
}

std::string RaceEventShopItemStruct::PriceText() const {
    return SpriteTag(priceSpriteIndex) + std::to_string(priceAmount);
}

std::string RaceEventShopItemStruct::PurchaseLimitText() const {
    // What is left comes first: with a limit of 5 and 2 bought, the text is "3/5".
    return fmt::format("{}/{}", GetRemainingPurchaseCount(), maxPurchaseCount);
}

const RaceEventShopItemDataSO& RaceEventShopItems() {
    return LoadAsset<RaceEventShopItemDataSO>(RaceEventShopItemDataSO::Asset);
}

RaceEventShopRefusal PurchaseRefusal(const RaceEventShopItemStruct& item, const RaceEventShopBuyer& buyer) {
    // The order settles which reason is given when several apply: a sold-out item that is also
    // locked reports SoldOut.
    if (IsSoldOut(item, buyer.purchaseCount)) return RaceEventShopRefusal::SoldOut;
    if (!buyer.isAvailable) return RaceEventShopRefusal::Locked;
    // A price of 50 with a balance of 40 is too dear, while a balance of exactly 50 will do. A
    // price of 0 or less skips the balance.
    if (item.priceAmount > 0 && buyer.balance < item.priceAmount) return RaceEventShopRefusal::TooDear;
    if (item.GetItemAmount() < 1 || !buyer.canGrant) return RaceEventShopRefusal::CannotGrant;
    return RaceEventShopRefusal::None;
}

}  // namespace qs
