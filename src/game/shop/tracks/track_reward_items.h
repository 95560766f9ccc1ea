#pragma once

#include <optional>

#include "game/core/granted_item.h"
#include "game/shop/tracks/reward_data.h"

namespace qs {

/// What a cell of a track holds, as a granted item: every reward type is a currency. None for a value that is no
/// reward type.
std::optional<GrantedItem> TrackRewardItem(const RewardData& reward);

}  // namespace qs
