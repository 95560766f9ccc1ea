#pragma once

#include <ranges>
#include <vector>

#include <boost/describe.hpp>

#include "game/core/currency/currency_type.h"
#include "game/core/rarity.h"

namespace qs {

/// Who takes an item when it is granted, and so what its id names. Each kind is registered by its owner with
/// `RegisterGrantKind` (game/ui/rewards/grants.h).
enum class GrantKind {
    /// A balance of the normal profile, by its `CurrencyType`; energy goes through the energy counter.
    Currency,
    /// The same currencies, kept in the race's own profile while a race is on: energy, keys and race energy.
    RaceCurrency,
    /// A piece of gear, by its gear id, at the record's rarity; `amount` copies of it.
    Gear,
    /// Cards of a mount, by its index in the mount table.
    MountCard,
    /// Cards of a pet, by its pet id.
    PetCard,
};
BOOST_DESCRIBE_ENUM(GrantKind, Currency, RaceCurrency, Gear, MountCard, PetCard)

/// What is granted, in every table's terms: a kind, the id of the thing within it, its rarity and how many.
/// Mounts and pets have the rarity of their own table, so only gear reads `rarity`.
struct GrantedItem {
    GrantKind kind = GrantKind::Currency;
    int id = -1;
    Rarity rarity = Rarity::Common;
    int amount = 0;

    static constexpr GrantedItem Of(CurrencyType currency, int amount) {
        return {.kind = GrantKind::Currency, .id = static_cast<int>(currency), .amount = amount};
    }
    static constexpr GrantedItem Gear(int gearID, Rarity rarity, int amount = 1) {
        return {.kind = GrantKind::Gear, .id = gearID, .rarity = rarity, .amount = amount};
    }
    /// The currency of a `Currency` or `RaceCurrency` item.
    constexpr CurrencyType Currency() const { return static_cast<CurrencyType>(id); }

    constexpr bool operator==(const GrantedItem&) const = default;
};

/// Pairs of a currency and its amount, as granted items, in their order.
template <std::ranges::input_range Currencies>
std::vector<GrantedItem> GrantedCurrencies(const Currencies& currencies) {
    std::vector<GrantedItem> items;
    for (const auto& [currency, amount] : currencies) items.push_back(GrantedItem::Of(currency, amount));
    return items;
}

}  // namespace qs
