#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

struct RaceEventConfig;

/// Ties a leaderboard to its race.
struct LeaderboardConfig {
    const RaceEventConfig* linkedRaceEventConfig = nullptr;
};

/// The race's leaderboard.
// TODO(social/game): scores, the board and its rewards. Only tests set the fields.
class LeaderBoardManager : public MonoSingleton<LeaderBoardManager> {
public:
    const LeaderboardConfig* config = nullptr;
    bool isRaceActive = true;

    void RefreshRaceEventStateNow() {}
    bool IsLinkedRaceEventActiveNow() const { return isRaceActive; }
    void DeferRaceEndRewardPopupUntilNextScene() {}
};

}  // namespace qs
