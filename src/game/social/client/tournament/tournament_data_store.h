#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/social/client/tournament/tournament_data.h"

namespace qs::social {

/// A score that could not be sent.
struct OfflineScore {
    bool operator==(const OfflineScore&) const = default;

    int Score = 0;
    /// When it was queued, in Unix seconds of the device.
    std::int64_t Timestamp = 0;
};
BOOST_DESCRIBE_STRUCT(OfflineScore, (), (Score, Timestamp))

/// What tournaments need offline, kept in the save: the latest replies, and the scores still to be sent.
namespace TournamentDataStore {

void SetTournaments(const TournamentsResponse& response);
std::optional<TournamentsResponse> GetTournaments();
void SetMyTournamentsResponse(const MyTournamentsResponse& response);
std::optional<MyTournamentsResponse> GetMyTournamentsResponse();
void SetMyTournamentResults(const MyTournamentResultsResponse& response);
std::optional<MyTournamentResultsResponse> GetMyTournamentResults();
void SetTournamentBoardResponse(TournamentAndScheduleId schedule, const TournamentBoardResponse& board);
std::optional<TournamentBoardResponse> GetTournamentBoardResponse(TournamentAndScheduleId schedule);

void SaveOfflineScore(TournamentAndScheduleId schedule, int score);
/// Also enters the schedule in the index of queues.
std::vector<OfflineScore> GetOfflineScores(TournamentAndScheduleId schedule);
void DeleteOfflineScores(TournamentAndScheduleId schedule);
/// Takes a batch that was sent off the front of the queue; what was queued since stays.
void RemoveSentOfflineScores(TournamentAndScheduleId schedule, std::span<const OfflineScore> sent);
/// The schedules in the index. An entry that names none is dropped with its queue.
std::vector<TournamentAndScheduleId> GetAllOfflineScoreTournaments();
/// Drops every queue of offline scores, for tools; nothing in the game calls it.
void CleanupAllOfflineScores();

}  // namespace TournamentDataStore
}  // namespace qs::social
