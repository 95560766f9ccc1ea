#pragma once

#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "game/core/mono_singleton.h"
#include "game/core/time/race_event_window.h"
#include "game/social/client/player/board_player.h"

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
    /// The local player's row of the board, as a copy; none before there is one.
    bool TryGetLocalBoardPlayer(std::optional<social::BoardPlayer>& row) const {
        row.reset();
        return false;
    }
    /// Always true: one of the two answers.
    bool TryGetBoard(Callback<social::BoardRows> /*onResponse*/, Callback<std::string> onError) {
        onError("Tournament backend initialization failed.");
        return true;
    }
    bool TryGetCurrentOrNextRaceWindow(const RaceEventConfig* /*fallbackConfig*/, DateTime /*now*/,
                                       RaceEventWindow& window, bool& isActiveNow) const {
        window = {};
        isActiveNow = false;
        return false;
    }
};

}  // namespace qs
