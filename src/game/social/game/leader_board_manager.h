#pragma once

#include <boost/describe.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "game/core/currency/currency_type.h"
#include "game/core/mono_singleton.h"
#include "game/core/time/race_event_window.h"

namespace qs {

struct InventoryItem;

/// What a reward tier pays in one currency; 0 or less pays nothing.
struct LeaderboardCurrencyReward {
    CurrencyType currencyType{};
    int quantity = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardCurrencyReward, (), (currencyType, quantity))

/// A band of ranks and what it pays when the race ends.
struct LeaderboardRewardTier {
    /// The ends of the band, in either order.
    int rankFrom = 0;
    int rankTo = 0;
    std::string tierLabel;
    /// The tint of the tier's mark on a row of the board.
    Color tierColor;
    std::vector<LeaderboardCurrencyReward> rewards;
};
BOOST_DESCRIBE_STRUCT(LeaderboardRewardTier, (), (rankFrom, rankTo, tierLabel, tierColor, rewards))

/// Ties a leaderboard to its race.
struct LeaderboardConfig {
    RaceEventConfigId linkedRaceEventConfig = RaceEventConfigId::Of(&TheRaceEventConfig());
};

/// The race's leaderboard.
// TODO(social/game): scores, the board and its rewards; there is never a reward to claim. Only tests set
// `isRaceActive`.
class LeaderBoardManager : public MonoSingleton<LeaderBoardManager> {
public:
    LeaderboardConfig config;
    bool isRaceActive = true;

    const LeaderboardConfig& Config() const { return config; }
    void RefreshRaceEventStateNow() {}
    bool IsLinkedRaceEventActiveNow() const { return isRaceActive; }
    void DeferRaceEndRewardPopupUntilNextScene() {}

    /// Claims the reward of the race that ended; `onClaimed` gets what to show. False when the claim could not start.
    bool TryClaimPendingRaceEndRewards(Callback<std::vector<std::pair<const InventoryItem*, int>>> /*onClaimed*/,
                                       Callback<std::string> onError) {
        onError("No pending race end reward could be resolved.");
        return false;
    }
    /// The race-end popup closed after its claim.
    void HandleRaceEndRewardsPopupConsumed() {}
    /// The race-end popup closed without a claim: it comes again.
    void HandleRaceEndRewardsPopupDismissed() {}
};

/// The race that the leaderboard follows; without a leaderboard, the loaded race, which it would follow.
inline const RaceEventConfig* LinkedRaceEventConfig() {
    const auto board = LeaderBoardManager::Instance();
    return board ? board->Config().linkedRaceEventConfig.Get() : &TheRaceEventConfig();
}

}  // namespace qs
