#pragma once

#include <string_view>
#include <vector>

#include "game/shop/tracks/reward_data.h"

namespace qs {

/// Whether a track pays a reward of that type; one it does not pay is still shown.
using TrackRewardPays = bool (*)(RewardType type);

/// Pays what a claim took, in order, each with `source` and told to the analytics as `analyticsEvent`, and shows it
/// in the rewards popup unless it is nothing.
void PayTrackRewards(const std::vector<RewardData>& claimed, TrackRewardPays pays, std::string_view source,
                     std::string_view analyticsEvent);

}  // namespace qs
