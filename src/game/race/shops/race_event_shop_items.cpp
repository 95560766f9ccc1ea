/*
 * Translates a shop item into the general form that the grant system gives, draws and names. A
 * table indexed by the item type supplies the grant kind and, for currencies, a fixed name;
 * GrantedItemOf adds the id and amount, and ItemName falls back on the result when nothing nearer
 * names the item.
 */
#include "game/race/shops/race_event_shop_items.h"

#include <array>

#include "engine/base/enum_names.h"
#include "game/ui/rewards/grants.h"

namespace qs {
namespace {

/// How one kind of item is granted, and what its row calls a currency.
struct ItemGrant {
    GrantKind kind;
    // Null for mounts, pets and gear, whose names ItemName looks up through Grants::NameOf.
    const char* currencyName = nullptr;
};

/// In the order of `RaceEventShopItemType`.
constexpr std::array<ItemGrant, EnumCount<RaceEventShopItemType>> ItemGrants{{
    {GrantKind::MountCard},
    {GrantKind::PetCard},
    {GrantKind::Gear},
    {GrantKind::Currency, "Gems"},
    {GrantKind::RaceCurrency, "Energy"},
    {GrantKind::RaceCurrency, "Epic Chest Key"},
    {GrantKind::RaceCurrency, "Race Energy"},
}};

const ItemGrant& GrantOf(const RaceEventShopItemStruct& item) {
    // The type is the row number, so rows and enum must keep the same order. A type without a row
    // still compiles and gets a zero-initialised kind; a value past the table throws
    // std::out_of_range.
    return ItemGrants.at(static_cast<std::size_t>(item.itemCurrencyType));
}

}  // namespace

GrantedItem GrantedItemOf(const RaceEventShopItemStruct& item) {
    const GrantKind kind = GrantOf(item).kind;
    const int amount = item.GetItemAmount();
    switch (kind) {
        case GrantKind::MountCard: return {.kind = kind, .id = item.mountData, .amount = amount};
        case GrantKind::PetCard: return {.kind = kind, .id = item.petData, .amount = amount};
        case GrantKind::Gear: return GrantedItem::Gear(item.gearData, item.gearRarity, amount);
        // Serves both Currency and RaceCurrency, with the currency's enum number as the id; the
        // kind alone tells the two profiles apart.
        default: return {.kind = kind, .id = static_cast<int>(item.GetInventoryCurrencyType()), .amount = amount};
    }
}

std::string ItemName(const RaceEventShopItemStruct& item) {
    if (!item.customItemName.empty()) return item.customItemName;
    if (const char* currency = GrantOf(item).currencyName) return currency;
    const std::string name = Grants::NameOf(GrantedItemOf(item));
    return name.empty() ? "Unknown" : name;
}

}  // namespace qs
