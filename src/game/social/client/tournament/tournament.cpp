/*
 * Runs a tournament's requests as tasks and hands their outcome to callbacks. Joining, adding
 * scores or matches, and claiming check the tournament's state first, so a refusal costs no
 * request. A score takes the longest path: the repository takes it, the board is then fetched, and
 * a board that lacks the new points is raised and stored. A successful join or claim also raises a
 * shared event, on which the manager service fetches the player's lists anew.
 */
#include "game/social/client/tournament/tournament.h"

#include <algorithm>

#include "game/social/client/player/social.h"
#include "game/social/client/tournament/tournament_data_store.h"
#include "game/social/client/tournament/tournament_manager.h"
#include "game/social/client/tournament/tournament_ops.h"
#include "game/social/client/tournament/tournament_repository.h"

namespace qs::social {
namespace {

// Kept in one slot instead of in each object, so that one subscription also hears of tournaments
// that are created later.
struct TournamentEvents {
    Event<> joined;
    Event<int, int> claimed;
};

/// Not found, or gone.
bool SaysNothingIsLeftToClaim(const ReplyStatus& reply) {
    return reply.isHttpError && (reply.responseCode == 404 || reply.responseCode == 410);
}

Task FetchBoard(TournamentAndScheduleId schedule, Callback<BoardRows> onResponse) {
    onResponse((co_await TournamentRepository::GetBoard(schedule)).response.boardPlayers);
}

void RaiseOwnRow(TournamentAndScheduleId schedule, TournamentBoardResponse board, int points) {
    const NullableText socialId = Social::Instance().GetPlayer().socialId;
    // Without a row of the player there is nothing to raise, and the stored board stays as it was.
    if (std::ranges::count(board.boardPlayers, socialId, &BoardPlayer::socialId) == 0) return;
    for (BoardPlayer& row : board.boardPlayers) {
        if (row.socialId == socialId) row.score = SaturatingAdd(row.score, points);
    }
    TournamentDataStore::SetTournamentBoardResponse(schedule, board);
}

Task SubmitScore(TournamentAndScheduleId schedule, int score, Callback<> onResponse, Callback<std::string> onError) {
    const auto added = co_await TournamentRepository::AddScore(schedule, score);
    if (!added) co_return onError("Tournament has ended");

    const TournamentRepository::Board board = co_await TournamentRepository::GetBoard(schedule);
    // A fresh board already holds the points that the backend has taken.
    if (added->queued || board.fromStorage) RaiseOwnRow(schedule, board.response, added->points);
    onResponse();
}

}  // namespace

Event<>& Tournament::OnTournamentJoined() { return Slot<TournamentEvents>().joined; }

std::int64_t Tournament::GetRemainingSeconds() const {
    // The state moves on only with a fetched list, so a tournament can be past its end and still
    // count as running. With an end at 1000, a time of 940 gives 60, and 1010 gives 0 rather than
    // -10.
    if (!IsRunning() && TournamentData.tournamentState != TournamentState::Pending) return 0;
    const std::int64_t until = IsRunning() ? EndTime() : StartTime();
    const std::int64_t now = TournamentManager::GetServerTime();
    return until > now ? until - now : 0;
}

void Tournament::Join(Callback<BoardRows> onResponse, Callback<std::string> onError, int segmentId) {
    if (!IsRunning()) return onError("Tournament is not in a running state.");
    // `self` keeps the tournament alive until the reply, even if a refresh drops it from the list
    // meanwhile.
    StartTask(PublisherCore(), [=, self = shared_from_this()]() -> Task {
        const auto reply = co_await TournamentOps::JoinTournament(self->TournamentData.Ids(), segmentId);
        if (!IsAccepted(reply)) co_return onError(ErrorText(reply));
        // Set before the event and the callback, so that both find the tournament joined.
        self->HasJoined = true;
        OnTournamentJoined().Invoke();
        onResponse(reply.data.value_or(TournamentJoinResponse()).boardPlayers);
    });
}

void Tournament::AddScore(int score, Callback<> onResponse, Callback<std::string> onError) {
    const TournamentAndScheduleId schedule = TournamentData.Ids();
    if (!HasJoined || !IsRunning()) {
        onError("Cannot add score to this tournament.");
        // A refusal also discards the scores queued earlier for this schedule.
        return TournamentDataStore::DeleteOfflineScores(schedule);
    }
    StartTask(PublisherCore(), SubmitScore(schedule, score, std::move(onResponse), std::move(onError)));
}

void Tournament::GetBoard(Callback<BoardRows> onResponse) const {
    StartTask(PublisherCore(), FetchBoard(TournamentData.Ids(), std::move(onResponse)));
}

void Tournament::AddMatch(std::vector<ScoreUpdate> scoreUpdates, Callback<> onResponse,
                          Callback<std::string> onError) const {
    if (!HasJoined || !IsRunning()) return onError("Cannot add match to this tournament.");
    StartTask(PublisherCore(), [=, schedule = TournamentData.Ids()]() -> Task {
        const auto reply = co_await TournamentOps::AddMatch(schedule, scoreUpdates);
        if (!IsAccepted(reply)) co_return onError(ErrorText(reply));
        onResponse();
    });
}

void Tournament::ListMatches(Callback<std::vector<TournamentMatchItem>> onResponse,
                             Callback<std::string> onError) const {
    // No state is required here, so the matches of a finished schedule can be asked for as well.
    StartTask(PublisherCore(), [=, schedule = TournamentData.Ids()]() -> Task {
        const auto reply = co_await TournamentOps::ListMatches(schedule);
        if (!IsAccepted(reply)) co_return onError(ErrorText(reply));
        onResponse(reply.data.value_or(ReplyList<TournamentMatchItem>()));
    });
}

Event<int, int>& TournamentResult::OnTournamentClaimed() { return Slot<TournamentEvents>().claimed; }

void TournamentResult::Claim(Callback<> onResponse, Callback<std::string> onError, Callback<std::string> onGone) const {
    if (TournamentData.tournamentState != TournamentState::Completed) return onError("Tournament is not completed.");
    StartTask(PublisherCore(), [=, schedule = TournamentData.Ids()]() -> Task {
        const auto reply = co_await TournamentOps::ClaimTournament(schedule);
        if (!IsAccepted(reply))
            co_return (SaysNothingIsLeftToClaim(reply) && onGone ? onGone : onError)(ErrorText(reply));
        // The caller hears first; the event then makes the manager service fetch the results
        // again.
        onResponse();
        OnTournamentClaimed().Invoke(schedule.tournamentId, schedule.scheduleId);
    });
}

void TournamentResult::GetBoard(Callback<BoardRows> onResponse) const {
    StartTask(PublisherCore(), FetchBoard(TournamentData.Ids(), std::move(onResponse)));
}

}  // namespace qs::social
