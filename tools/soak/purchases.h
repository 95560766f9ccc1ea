#pragma once

#include <array>

#include "playtest/driver.h"

namespace qs::soak {

/// The nodes of the cards that the pre-run screen sells.
inline constexpr std::array<const char*, 3> CardNames{"CraftCard", "EvolveCard", "IncomeCard"};

/// The money, and all that the cards sell for it.
struct Ledger {
    /// A new era takes the money and the goods away.
    int era = 0;
    int money = 0;
    /// For each card, the numbers that a purchase changes.
    std::array<std::array<int, 3>, CardNames.size()> goods{};

    /// Of the game that is running.
    static Ledger Read();
    bool operator==(const Ledger&) const = default;
};

/// Buys at leisure, in a game that stands where a killed one began, until it owns what that one was left with. Throws
/// unless the money then agrees too: no price without its goods, and no goods without their price.
void ExpectFairBargain(Driver& driver, const Ledger& afterKill);

}  // namespace qs::soak
