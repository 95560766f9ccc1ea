#pragma once

#include "game/ui/rewards/grants.h"

namespace qs {

/// The rules of a kind whose ids are currencies, given and checked as `give` and `canGive` say: each shows as the tile
/// of its item in `GameConfig::inventoryItems`, is named by its `CurrencyName` and stands on white. An id that is no
/// currency can never be given.
GrantKindRules CurrencyGrantRules(decltype(GrantKindRules::give) give, decltype(GrantKindRules::canGive) canGive);

}  // namespace qs
