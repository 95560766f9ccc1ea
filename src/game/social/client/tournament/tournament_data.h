#pragma once

#include "game/social/client/player/board_player.h"

// The records of the tournament endpoints' replies, which are also what the device stores. Times are Unix seconds.
namespace qs::social {

enum class TournamentState { Pending, Running, Completed };

/// Names one run of a tournament.
struct TournamentAndScheduleId {
    bool operator==(const TournamentAndScheduleId&) const = default;

    int tournamentId = 0;
    int scheduleId = 0;
};

/// One run of a tournament.
struct TournamentData {
    static constexpr bool SnakeCaseJson = true;
    static constexpr JsonName JsonNames[] = {{"tournamentID", "id"},
                                             {"startDateUnix", "start_date"},
                                             {"endDateUnix", "end_date"},
                                             {"tournamentState", "state"}};

    TournamentAndScheduleId Ids() const { return {tournamentID, scheduleID}; }
    bool operator==(const TournamentData&) const = default;

    int tournamentID = 0;
    int scheduleID = 0;
    std::int64_t startDateUnix = 0;
    std::int64_t endDateUnix = 0;
    TournamentState tournamentState = TournamentState::Pending;
};
BOOST_DESCRIBE_STRUCT(TournamentData, (), (tournamentID, scheduleID, startDateUnix, endDateUnix, tournamentState))

struct TournamentsResponse {
    static constexpr bool SnakeCaseJson = true;

    std::int64_t serverTime = 0;
    ReplyList<TournamentData> tournaments;
};
BOOST_DESCRIBE_STRUCT(TournamentsResponse, (), (serverTime, tournaments))

/// The schedules that the player has joined.
struct MyTournamentsResponse {
    static constexpr JsonName JsonNames[] = {{"myTournamentIds", "tournaments"}};

    ReplyList<TournamentAndScheduleId> myTournamentIds;
};
BOOST_DESCRIBE_STRUCT(MyTournamentsResponse, (), (myTournamentIds))

/// The player's finished schedules.
struct MyTournamentResultsResponse {
    static constexpr JsonName JsonNames[] = {{"myTournamentResults", "tournaments"}};

    ReplyList<TournamentData> myTournamentResults;
};
BOOST_DESCRIBE_STRUCT(MyTournamentResultsResponse, (), (myTournamentResults))

struct TournamentBoardResponse {
    static constexpr bool SnakeCaseJson = true;

    ReplyList<BoardPlayer> boardPlayers;
};
BOOST_DESCRIBE_STRUCT(TournamentBoardResponse, (), (boardPlayers))

using TournamentJoinResponse = TournamentBoardResponse;

}  // namespace qs::social

namespace qs {
/// Read with "tournament_id" or "id", written with the former.
QS_DECLARE_JSON_CONVERTER(social::TournamentAndScheduleId);
}  // namespace qs
