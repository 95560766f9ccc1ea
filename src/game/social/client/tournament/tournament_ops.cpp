/*
 * Turns each tournament operation into one call to the backend and keeps no state of its own. An
 * operation picks its endpoint, packs its arguments into a request struct and returns the task of
 * the reply. The reads, joining, claiming and adding a match go through MakeRequest, which sets
 * the shared timeout and passes the post through HandleResponse. The two score operations and the
 * initial config call Post directly, with a timeout of their own or none.
 */
#include "game/social/client/tournament/tournament_ops.h"

#include "services/publisher/remote_config.h"

namespace qs::social::TournamentOps {
namespace {

// Fallbacks handed to RemoteConfig::GetInt next to each key. Single and bulk scores have separate
// keys but share the shorter fallback.
constexpr int DefaultBaseTimeout = 30;
constexpr int DefaultScoreTimeout = 5;

/// The list requests alone carry no request id.
using GeneralTournamentRequest = BaseRequest;

struct BaseTournamentRequest : SocialBaseData {
    // Must stay implicit: the derived requests are aggregates, and TournamentJoinRequest{schedule,
    // segmentId} builds its base by converting the schedule. An explicit constructor here would
    // stop those initialisers from compiling.
    BaseTournamentRequest(TournamentAndScheduleId schedule)
        : tournamentId(schedule.tournamentId), scheduleID(schedule.scheduleId) {}

    int tournamentId;
    int scheduleID;
};
// The base is listed as well, so code that walks the description can reach the fields of
// SocialBaseData.
BOOST_DESCRIBE_STRUCT(BaseTournamentRequest, (SocialBaseData), (tournamentId, scheduleID))

struct TournamentJoinRequest : BaseTournamentRequest {
    int SegmentId = 0;
};
BOOST_DESCRIBE_STRUCT(TournamentJoinRequest, (BaseTournamentRequest), (SegmentId))

struct TournamentAddScoreRequest : BaseTournamentRequest {
    int score = 0;
    // AddScore gives only the schedule and the score, so a score sent at once goes out with true
    // here. Queued scores travel as PlayerScore, whose flag starts as false.
    bool Online = true;
};
BOOST_DESCRIBE_STRUCT(TournamentAddScoreRequest, (BaseTournamentRequest), (score, Online))

struct TournamentAddScoresRequest : BaseTournamentRequest {
    std::vector<PlayerScore> PlayerScores;
};
BOOST_DESCRIBE_STRUCT(TournamentAddScoresRequest, (BaseTournamentRequest), (PlayerScores))

struct TournamentAddMatchRequest : BaseTournamentRequest {
    std::vector<ScoreUpdate> ScoreUpdates;
};
BOOST_DESCRIBE_STRUCT(TournamentAddMatchRequest, (BaseTournamentRequest), (ScoreUpdates))

template <class T, class Request>
TaskOf<JsonReply<T>> MakeRequest(std::string_view endpoint, const Request& request) {
    // Looked up for each request and not kept here, so a later request asks the remote config
    // again.
    const int timeout = RemoteConfig::GetInt("tournament_base_timeout", DefaultBaseTimeout);
    return HandleResponse(Post<T>(endpoint, request, timeout));
}

}  // namespace

TaskOf<JsonReply<TournamentsResponse>> GetTournaments() {
    return MakeRequest<TournamentsResponse>(SocialConst::TournamentsAll, GeneralTournamentRequest());
}

TaskOf<JsonReply<MyTournamentsResponse>> GetMyTournaments() {
    return MakeRequest<MyTournamentsResponse>(SocialConst::TournamentsMine, GeneralTournamentRequest());
}

TaskOf<JsonReply<MyTournamentResultsResponse>> GetMyTournamentResults() {
    return MakeRequest<MyTournamentResultsResponse>(SocialConst::TournamentsResult, GeneralTournamentRequest());
}

TaskOf<JsonReply<TournamentBoardResponse>> GetBoard(TournamentAndScheduleId schedule) {
    return MakeRequest<TournamentBoardResponse>(SocialConst::TournamentGetBoardEp, BaseTournamentRequest(schedule));
}

TaskOf<JsonReply<TournamentJoinResponse>> JoinTournament(TournamentAndScheduleId schedule, int segmentId) {
    // The braces fill the base first and then SegmentId, so the order of the arguments matters.
    return MakeRequest<TournamentJoinResponse>(SocialConst::TournamentJoinEp,
                                               TournamentJoinRequest{schedule, segmentId});
}

TaskOf<JsonReply<TournamentFinishResponse>> ClaimTournament(TournamentAndScheduleId schedule) {
    return MakeRequest<TournamentFinishResponse>(SocialConst::TournamentClaimEp, BaseTournamentRequest(schedule));
}

TaskOf<JsonReply<Json>> AddMatch(TournamentAndScheduleId schedule, std::vector<ScoreUpdate> scoreUpdates) {
    // The list is moved into the request, so scoreUpdates must not be read after this.
    return MakeRequest<Json>(SocialConst::TournamentAddMatchEp,
                             TournamentAddMatchRequest{schedule, std::move(scoreUpdates)});
}

TaskOf<JsonReply<ReplyList<TournamentMatchItem>>> ListMatches(TournamentAndScheduleId schedule) {
    return MakeRequest<ReplyList<TournamentMatchItem>>(SocialConst::TournamentListMatchesEp,
                                                       BaseTournamentRequest(schedule));
}

TaskOf<JsonReply<TournamentAddScoreResponse>> AddScore(TournamentAndScheduleId schedule, int score) {
    // Has its own key, so the wait for a score can be tuned without touching the other requests.
    // AddScore(schedule, 40) posts score 40 with Online true.
    const int timeout = RemoteConfig::GetInt("tournament_add_score_timeout", DefaultScoreTimeout);
    return Post<TournamentAddScoreResponse>(SocialConst::TournamentAddScoreEp,
                                            TournamentAddScoreRequest{schedule, score}, timeout);
}

TaskOf<JsonReply<TournamentBulkAddScoresResponse>> AddScores(TournamentAndScheduleId schedule,
                                                             std::vector<PlayerScore> scores) {
    const int timeout = RemoteConfig::GetInt("tournament_add_scores_timeout", DefaultScoreTimeout);
    return Post<TournamentBulkAddScoresResponse>(SocialConst::TournamentAddScoresEp,
                                                 TournamentAddScoresRequest{schedule, std::move(scores)}, timeout);
}

TaskOf<JsonReply<TournamentInitResponse>> GetTournamentInitialConfig() {
    // The one request here that passes NoTimeout in place of a configured limit.
    return Post<TournamentInitResponse>(SocialConst::TournamentInit, GeneralTournamentRequest(), NoTimeout);
}

TaskOf<bool> TournamentHealthCheck() { return CheckServerHealth("tournament_health_check_timeout", {"TOURNAMENT"}); }

}  // namespace qs::social::TournamentOps
