#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/core/currency/currency_type.h"
#include "game/shop/tracks/reward_data.h"

namespace qs {

/// What a track's reward pays; Energy stands for the playable energy, and none for a reward that pays nothing there.
using TrackRewardCurrency = std::optional<CurrencyType> (*)(RewardType type);

/// Pays what a claim took, in order, each with `source` and told to the analytics as `analyticsEvent`, and shows it
/// in the rewards popup unless it is nothing.
void PayTrackRewards(const std::vector<RewardData>& claimed, TrackRewardCurrency currencyOf, std::string_view source,
                     std::string_view analyticsEvent);

}  // namespace qs
