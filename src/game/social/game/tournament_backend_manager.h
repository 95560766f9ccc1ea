#pragma once

#include <string>

#include "engine/base/callback.h"
#include "game/core/mono_singleton.h"
#include "game/core/time/race_event_window.h"

namespace qs {

struct LeaderboardConfig;

/// Joins the race to its server tournament.
// TODO(social/game): everything but the answer that there is no tournament.
class TournamentBackendManager : public MonoSingleton<TournamentBackendManager> {
public:
    void Configure(const LeaderboardConfig& /*config*/) {}
    bool HasJoinedActiveTournament() const { return false; }
    void JoinTournament(Callback<> /*onResponse*/, Callback<std::string> onError = {}) {
        onError("Tournament could not be resolved.");
    }
    bool TryGetCurrentOrNextRaceWindow(const RaceEventConfig* /*fallbackConfig*/, DateTime /*now*/,
                                       RaceEventWindow& window, bool& isActiveNow) const {
        window = {};
        isActiveNow = false;
        return false;
    }
};

}  // namespace qs
