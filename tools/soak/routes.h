#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "soak/purchases.h"

namespace qs::soak {

/// How a player buys, opens, summons, digs, draws or claims in one feature, by taps, and what that moves.
struct Route {
    std::string name;
    /// Whether the save lets a player reach it; asked on the pre-run screen.
    std::function<bool()> isOpen;
    /// Put into the save first, so that there is something to pay with.
    std::vector<std::pair<std::string, PrefValue>> gifts;
    /// From the pre-run screen and back.
    std::function<void(Driver&)> play;
    /// What its purchases and hand-overs move, and nothing that changes by chance or by the clock.
    LedgerLines lines;
};

/// One for each feature that sells or hands anything over.
const std::vector<Route>& Routes();

}  // namespace qs::soak
