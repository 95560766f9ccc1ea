#pragma once

#include <optional>

#include "engine/async/task.h"
#include "game/social/client/tournament/tournament_data.h"

/// Keeps tournaments working without a network: a read that fails answers with the stored reply or an empty one, and
/// a score that cannot be sent waits in the queue.
namespace qs::social::TournamentRepository {

struct Board {
    TournamentBoardResponse response;
    bool fromStorage = false;
};

struct AddedScore {
    int points = 0;
    bool queued = false;
};

/// From storage, the server time is the device's.
TaskOf<TournamentsResponse> GetTournaments();
TaskOf<MyTournamentsResponse> GetMyTournaments();
TaskOf<MyTournamentResultsResponse> GetMyTournamentResults();
TaskOf<Board> GetBoard(TournamentAndScheduleId schedule);

/// None when the backend says that the schedule has ended.
TaskOf<std::optional<AddedScore>> AddScore(TournamentAndScheduleId schedule, int score);
/// Sends the schedule's queue in one batch, unless one is on its way already.
Task SyncOfflineScores(TournamentAndScheduleId schedule);

}  // namespace qs::social::TournamentRepository
