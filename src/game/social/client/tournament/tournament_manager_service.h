#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "game/social/client/tournament/tournament.h"

namespace qs::social {

/// The state behind `TournamentManager`: the known tournaments, the player's results and the backend's clock, kept
/// up to date by a timer that also sends the queued scores.
class TournamentManagerService : public Object {
public:
    TournamentManagerService();

    void Init(Callback<> onComplete);
    bool IsInitialized() const { return initialized_; }

    const std::vector<std::shared_ptr<Tournament>>& GetTournaments() const { return tournaments_; }
    std::shared_ptr<Tournament> GetTournamentById(int tournamentId) const;
    std::shared_ptr<TournamentResult> GetTournamentResultById(int tournamentId) const;
    std::int64_t GetServerTime() const;

    Event<> OnTournamentsUpdated;

private:
    struct UpdateConfig {
        float CheckInterval;
        float EndingSoonInterval;
    };

    Task FetchFirst(Callback<> onComplete);
    Task RefreshPeriodically();
    float NextInterval() const;
    Task Fetch(bool initial);
    bool HasChanged(const std::vector<TournamentData>& listed) const;
    void Merge(const std::vector<TournamentData>& listed);
    void SetServerTime(std::int64_t serverTime);
    /// The joined tournaments; none when the answer is empty, which changes nothing.
    std::vector<std::shared_ptr<Tournament>> MarkJoined(const MyTournamentsResponse& mine);
    void RebuildResults(const MyTournamentResultsResponse& response);
    void SyncOfflineScores();
    Task HandleTournamentJoined();
    Task HandleTournamentClaimed();

    UpdateConfig _config;
    std::vector<std::shared_ptr<Tournament>> tournaments_;
    std::vector<std::shared_ptr<TournamentResult>> results_;
    std::int64_t serverTime_ = 0;
    double _lastServerTimeUpdateTime = 0;
    bool initialized_ = false;
    Routine timer_;
};

}  // namespace qs::social
