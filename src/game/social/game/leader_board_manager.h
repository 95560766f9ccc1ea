#pragma once

#include "game/core/mono_singleton.h"
#include "game/core/time/race_event_window.h"

namespace qs {

/// Ties a leaderboard to its race.
struct LeaderboardConfig {
    RaceEventConfigId linkedRaceEventConfig = RaceEventConfigId::Of(&TheRaceEventConfig());
};

/// The race's leaderboard.
// TODO(social/game): scores, the board and its rewards. Only tests set `isRaceActive`.
class LeaderBoardManager : public MonoSingleton<LeaderBoardManager> {
public:
    LeaderboardConfig config;
    bool isRaceActive = true;

    const LeaderboardConfig& Config() const { return config; }
    void RefreshRaceEventStateNow() {}
    bool IsLinkedRaceEventActiveNow() const { return isRaceActive; }
    void DeferRaceEndRewardPopupUntilNextScene() {}
};

/// The race that the leaderboard follows; without a leaderboard, the loaded race, which it would follow.
inline const RaceEventConfig* LinkedRaceEventConfig() {
    const auto board = LeaderBoardManager::Instance();
    return board ? board->Config().linkedRaceEventConfig.Get() : &TheRaceEventConfig();
}

}  // namespace qs
