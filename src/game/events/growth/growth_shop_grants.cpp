/*
 * Translates a ticket shop offer into the item it grants, the name shown for it and the name of
 * its row. All three start from one table entry, picked by the offer's item type.
 */
#include "game/events/growth/growth_shop_grants.h"

#include <array>

#include "engine/base/enum_names.h"
#include "game/ui/rewards/grants.h"

namespace qs {
namespace {

/// How one kind of offer is granted: to whom, which currency and what its row calls it, and what the row of an offer
/// of cards is called.
struct OfferGrant {
    GrantKind kind;
    CurrencyType currency{};
    // Null for mounts, pets and gear, whose names are looked up instead.
    const char* currencyName = nullptr;
    // Set for mounts and pets only; gear has none.
    const char* rowName = nullptr;
};

/// In the order of `GrowthShopItemType`.
constexpr std::array<OfferGrant, EnumCount<GrowthShopItemType>> OfferGrants{{
    {.kind = GrantKind::MountCard, .rowName = "MountOffer"},
    {.kind = GrantKind::PetCard, .rowName = "PetOffer"},
    {.kind = GrantKind::Gear},
    {.kind = GrantKind::Currency, .currency = CurrencyType::Gems, .currencyName = "Gems"},
    {.kind = GrantKind::Currency, .currency = CurrencyType::Energy, .currencyName = "Energy"},
    {.kind = GrantKind::Currency, .currency = CurrencyType::EpicChestKey, .currencyName = "Epic Chest Key"},
}};

const OfferGrant& GrantOf(const GrowthShopItemStruct& offer) {
    // The enum's value is the index, so both must keep the same order. A value outside the table
    // throws instead of reading past its end.
    return OfferGrants.at(static_cast<std::size_t>(offer.itemCurrencyType));
}

}  // namespace

GrantedItem GrantedItemOf(const GrowthShopItemStruct& offer) {
    // The names bind by position, so they must follow the field order of OfferGrant.
    const auto [kind, currency, currencyName, rowName] = GrantOf(offer);
    const int amount = offer.GrantedAmount();
    switch (kind) {
        case GrantKind::MountCard: return {.kind = kind, .id = offer.mountData, .amount = amount};
        case GrantKind::PetCard: return {.kind = kind, .id = offer.petData, .amount = amount};
        case GrantKind::Gear: return GrantedItem::Gear(offer.gearData, offer.gearRarity, amount);
        // Takes the currency offers, whose amount comes from inventoryItemAmount.
        default: return GrantedItem::Of(currency, amount);
    }
}

std::string GrantedItemName(const GrowthShopItemStruct& offer) {
    if (!offer.customItemName.empty()) return offer.customItemName;
    // Answered before the lookup, so a currency is called by the table's text.
    if (const char* currency = GrantOf(offer).currencyName) return currency;
    const std::string name = Grants::NameOf(GrantedItemOf(offer));
    return name.empty() ? "Unknown" : name;
}

const char* CardRowName(const GrowthShopItemStruct& offer) { return GrantOf(offer).rowName; }

}  // namespace qs
