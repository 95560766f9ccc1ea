/*
 * Declares the tournament calls together with the score and initial-config records they exchange.
 * Each call returns a task to be awaited, whose JsonReply carries the status and, when there is
 * one, the parsed data. Callers check that data before using it, as TournamentRepository does when
 * it chooses between a fresh and a stored reply.
 */
#pragma once

#include <vector>

#include "game/social/client/request/generic_response_ops.h"
#include "game/social/client/tournament/tournament_data.h"
#include "game/social/client/tournament/tournament_match.h"

namespace qs::social {

/// A queued score as it is sent.
struct PlayerScore {
    static constexpr bool SnakeCaseJson = true;

    int Score = 0;
    // When a queue is sent, this takes the timestamp stored with the score, not the time of
    // sending.
    std::int64_t Date = 0;
    // SyncOfflineScores leaves this at false, which marks the entry apart from a score sent
    // directly.
    bool Online = false;
};
BOOST_DESCRIBE_STRUCT(PlayerScore, (), (Score, Date, Online))

struct TournamentAddScoreResponse {
    static constexpr bool SnakeCaseJson = true;

    // The repository reports this value as the points gained, not the score it asked for. The bulk
    // reply is the same type.
    int addedScore = 0;
};
BOOST_DESCRIBE_STRUCT(TournamentAddScoreResponse, (), (addedScore))

using TournamentBulkAddScoresResponse = TournamentAddScoreResponse;
using TournamentFinishResponse = EmptyResponse;

struct TournamentInitEntry {
    // The type is qualified because the member bears the same name, which would otherwise change
    // meaning inside the struct.
    social::TournamentData TournamentData;
    bool HasJoined = false;
};
BOOST_DESCRIBE_STRUCT(TournamentInitEntry, (), (TournamentData, HasJoined))

struct TournamentInitResponse {
    static constexpr bool SnakeCaseJson = true;

    ReplyList<TournamentInitEntry> tournaments;
    ReplyList<TournamentInitEntry> playerTournaments;
};
BOOST_DESCRIBE_STRUCT(TournamentInitResponse, (), (tournaments, playerTournaments))

/// The tournament requests, one for each endpoint.
namespace TournamentOps {

TaskOf<JsonReply<TournamentsResponse>> GetTournaments();
TaskOf<JsonReply<MyTournamentsResponse>> GetMyTournaments();
TaskOf<JsonReply<MyTournamentResultsResponse>> GetMyTournamentResults();
TaskOf<JsonReply<TournamentBoardResponse>> GetBoard(TournamentAndScheduleId schedule);
TaskOf<JsonReply<TournamentJoinResponse>> JoinTournament(TournamentAndScheduleId schedule, int segmentId);
TaskOf<JsonReply<TournamentFinishResponse>> ClaimTournament(TournamentAndScheduleId schedule);
// The lists here and in AddScores are taken by value, so a caller that is done with its list can
// move it in.
TaskOf<JsonReply<Json>> AddMatch(TournamentAndScheduleId schedule, std::vector<ScoreUpdate> scoreUpdates);
TaskOf<JsonReply<ReplyList<TournamentMatchItem>>> ListMatches(TournamentAndScheduleId schedule);
TaskOf<JsonReply<TournamentAddScoreResponse>> AddScore(TournamentAndScheduleId schedule, int score);
TaskOf<JsonReply<TournamentBulkAddScoresResponse>> AddScores(TournamentAndScheduleId schedule,
                                                             std::vector<PlayerScore> scores);
/// Nothing in the game asks for it yet; tests call it.
TaskOf<JsonReply<TournamentInitResponse>> GetTournamentInitialConfig();
TaskOf<bool> TournamentHealthCheck();

}  // namespace TournamentOps
}  // namespace qs::social
