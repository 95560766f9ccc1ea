#pragma once

#include <optional>
#include <string>

#include "game/core/granted_item.h"
#include "game/events/gacha/gacha_grand_prize.h"

namespace qs {

/// What a grand prize grants, to the normal profile: the cards of its mount or pet, one piece of its gear, or its
/// currency. None for a prize of energy, gems or keys that names no `RewardItem`.
std::optional<GrantedItem> GrantedItemOf(const GachaGrandPrize& prize);

/// Its own name, else that of what it grants; empty for what the tables lack.
std::string GrantedItemName(const GachaGrandPrize& prize);

}  // namespace qs
