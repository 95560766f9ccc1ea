/*
 * Joins the backend calls of TournamentOps to the copies held in TournamentDataStore. A read
 * awaits its request and overwrites the stored copy when data came; otherwise it logs a warning
 * and falls back to that copy. AddScore puts a score that failed into the store's queue, and
 * SyncOfflineScores later sends that queue as a batch. Both drop the schedule's queue once the
 * backend reports one of the ended codes.
 */
#include "game/social/client/tournament/tournament_repository.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/scope_exit.h"
#include "game/social/client/tournament/tournament_data_store.h"
#include "game/social/client/tournament/tournament_ops.h"

namespace qs::social::TournamentRepository {
namespace {

namespace Store = TournamentDataStore;

// Kept in a Slot and not in the coroutine, so overlapping calls of SyncOfflineScores see the same
// list.
struct BatchesInFlight {
    std::vector<TournamentAndScheduleId> schedules;
};

/// The backend says so with HTTP statuses of its own.
bool HasEnded(const ReplyStatus& reply) {
    // Both ends count: 4002 and 4005 mean ended, 4001 and 4006 do not.
    constexpr int FirstEndedStatus = 4002;
    constexpr int LastEndedStatus = 4005;
    return reply.responseCode >= FirstEndedStatus && reply.responseCode <= LastEndedStatus;
}

constexpr TaggedLog Log{"TOURNAMENT"};

/// The caller cannot tell a stored reply from a fresh one, so a broken server would be invisible but for this.
void WarnOfFallback(std::string_view endpoint, const ReplyStatus& reply) {
    // The last case is a reply that is no error but carries no data, for example "status 200
    // without a record".
    const std::string reason = reply.isHttpError ? fmt::format("status {}, {}", reply.responseCode, ErrorText(reply))
                               : reply.isNetworkError ? reply.errorMessage
                                                      : fmt::format("status {} without a record", reply.responseCode);
    Log.Warning("{} gave no usable reply, so the stored one stands in: {}", endpoint, reason);
}

}  // namespace

TaskOf<TournamentsResponse> GetTournaments() {
    const auto reply = co_await TournamentOps::GetTournaments();
    if (reply.data) {
        Store::SetTournaments(*reply.data);
        co_return *reply.data;
    }
    WarnOfFallback(SocialConst::TournamentsAll, reply);
    TournamentsResponse stored = Store::GetTournaments().value_or(TournamentsResponse());
    // The stored time is as old as the stored reply, so it is replaced; an empty response gets the
    // current time too.
    stored.serverTime = Clock::UtcNow().UnixSeconds();
    co_return stored;
}

TaskOf<MyTournamentsResponse> GetMyTournaments() {
    const auto reply = co_await TournamentOps::GetMyTournaments();
    if (!reply.data) {
        WarnOfFallback(SocialConst::TournamentsMine, reply);
        co_return Store::GetMyTournamentsResponse().value_or(MyTournamentsResponse());
    }
    Store::SetMyTournamentsResponse(*reply.data);
    co_return *reply.data;
}

TaskOf<MyTournamentResultsResponse> GetMyTournamentResults() {
    const auto reply = co_await TournamentOps::GetMyTournamentResults();
    if (!reply.data) {
        WarnOfFallback(SocialConst::TournamentsResult, reply);
        co_return Store::GetMyTournamentResults().value_or(MyTournamentResultsResponse());
    }
    Store::SetMyTournamentResults(*reply.data);
    co_return *reply.data;
}

TaskOf<Board> GetBoard(TournamentAndScheduleId schedule) {
    const auto reply = co_await TournamentOps::GetBoard(schedule);
    if (!reply.data) {
        WarnOfFallback(SocialConst::TournamentGetBoardEp, reply);
        // The flag is true even if nothing was stored and the board is empty.
        co_return Board{Store::GetTournamentBoardResponse(schedule).value_or(TournamentBoardResponse()), true};
    }
    Store::SetTournamentBoardResponse(schedule, *reply.data);
    co_return Board{*reply.data, false};
}

TaskOf<std::optional<AddedScore>> AddScore(TournamentAndScheduleId schedule, int score) {
    const auto reply = co_await TournamentOps::AddScore(schedule, score);
    if (reply.data) co_return AddedScore{reply.data->addedScore, false};
    if (HasEnded(reply)) {
        // The whole queue of the schedule goes, not just this score, since later attempts would
        // meet the same end.
        Store::DeleteOfflineScores(schedule);
        co_return std::nullopt;
    }
    // Reached on HTTP errors as well as network errors. A score of 40 is then queued and returned
    // as 40 points with queued set.
    Store::SaveOfflineScore(schedule, score);
    co_return AddedScore{score, true};
}

Task SyncOfflineScores(TournamentAndScheduleId schedule) {
    auto& inFlight = Slot<BatchesInFlight>().schedules;
    // A snapshot: scores queued during the request are not part of it, and the removal below is
    // given this same list.
    const std::vector<OfflineScore> queue = Store::GetOfflineScores(schedule);
    if (queue.empty() || std::ranges::count(inFlight, schedule) > 0) co_return;
    // Marked before the await, so a second call in the meantime returns early. The scope exit
    // takes the mark away on every way out, or the schedule could not be synced again.
    inFlight.push_back(schedule);
    const ScopeExit landed([&] { std::erase(inFlight, schedule); });

    std::vector<PlayerScore> scores;
    for (const OfflineScore& entry : queue) scores.push_back({.Score = entry.Score, .Date = entry.Timestamp});
    const auto reply = co_await TournamentOps::AddScores(schedule, std::move(scores));

    if (reply.IsSuccess()) {
        Store::RemoveSentOfflineScores(schedule, queue);
    } else if (HasEnded(reply)) {
        // On any failure other than an ended schedule the queue is left as it is for a later call.
        Store::DeleteOfflineScores(schedule);
    } else if (reply.isNetworkError) {
        Log.Warning("Failed to sync scores for Tournament {}: {}", schedule.tournamentId, reply.errorMessage);
    }
}

}  // namespace qs::social::TournamentRepository
