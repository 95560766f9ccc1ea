#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "game/social/client/tournament/tournament_data.h"
#include "game/social/client/tournament/tournament_match.h"

namespace qs::social {

/// A tournament of the backend. One object stands for one id for as long as that is listed, and moves from schedule
/// to schedule with it.
class Tournament : public std::enable_shared_from_this<Tournament> {
public:
    explicit Tournament(social::TournamentData data) : TournamentData(data) {}

    /// Shared by all tournaments: one of them was joined.
    static Event<>& OnTournamentJoined();

    int TournamentId() const { return TournamentData.tournamentID; }
    std::int64_t StartTime() const { return TournamentData.startDateUnix; }
    std::int64_t EndTime() const { return TournamentData.endDateUnix; }
    bool IsRunning() const { return TournamentData.tournamentState == TournamentState::Running; }
    /// Until its start while it is pending, until its end while it runs.
    std::int64_t GetRemainingSeconds() const;

    void Join(Callback<BoardRows> onResponse, Callback<std::string> onError, int segmentId = 0);
    /// A score that cannot be sent now is queued, shows on the stored board at once, and counts as added.
    void AddScore(int score, Callback<> onResponse, Callback<std::string> onError);
    /// The backend's board, else the stored one, else no rows.
    void GetBoard(Callback<BoardRows> onResponse) const;
    void AddMatch(std::vector<ScoreUpdate> scoreUpdates, Callback<> onResponse, Callback<std::string> onError) const;
    void ListMatches(Callback<std::vector<TournamentMatchItem>> onResponse, Callback<std::string> onError) const;

    social::TournamentData TournamentData;
    bool HasJoined = false;
};

/// The player took part, it is over, and a reward may be waiting.
class TournamentResult {
public:
    explicit TournamentResult(social::TournamentData data) : TournamentData(data) {}

    /// Raised after every successful claim, with the tournament id and the schedule id.
    static Event<int, int>& OnTournamentClaimed();

    int TournamentId() const { return TournamentData.tournamentID; }
    /// A refusal by which the server says that nothing is left to claim, as the result is unknown to it or claimed
    /// already, goes to `onGone` when there is one; every other failure to `onError`.
    void Claim(Callback<> onResponse, Callback<std::string> onError, Callback<std::string> onGone = {}) const;
    void GetBoard(Callback<BoardRows> onResponse) const;

    social::TournamentData TournamentData;
};

}  // namespace qs::social
