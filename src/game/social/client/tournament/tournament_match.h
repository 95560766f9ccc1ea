/*
 * Plain records for tournament matches: ScoreUpdate goes out in the request that adds a match, and
 * TournamentMatchItem comes back when matches are listed.
 */
#pragma once

#include "game/social/client/request/wire.h"

namespace qs::social {

/// One player's score in a match that is reported.
struct ScoreUpdate {
    static constexpr bool SnakeCaseJson = true;

    std::string SocialId;
    int Score = 0;
};
// Boost.Describe knows just the members listed here, so a field added to the struct must be added
// to this list too.
BOOST_DESCRIBE_STRUCT(ScoreUpdate, (), (SocialId, Score))

struct TournamentPlayerInfo {
    static constexpr bool SnakeCaseJson = true;

    std::string PlayerName;
    std::string ProfilePicture;
    int Status = 0;
    int Badge = 0;
    std::string Country;
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(TournamentPlayerInfo, (), (PlayerName, ProfilePicture, Status, Badge, Country, Level))

struct TournamentScoreUpdateWithInfo {
    static constexpr bool SnakeCaseJson = true;

    int Score = 0;
    std::string SocialId;
    // Empty unless it is filled in, so a reader must check it before use; the score and the id
    // stand without it.
    std::optional<TournamentPlayerInfo> PlayerInfo;
};
BOOST_DESCRIBE_STRUCT(TournamentScoreUpdateWithInfo, (), (Score, SocialId, PlayerInfo))

/// A recorded match.
struct TournamentMatchItem {
    static constexpr bool SnakeCaseJson = true;

    int GameId = 0;
    int ServerId = 0;
    int TournamentId = 0;
    int ScheduleId = 0;
    std::string Metadata;
    // Each entry pairs a score with its player.
    ReplyList<TournamentScoreUpdateWithInfo> ScoreUpdates;
    std::string CreatedAt;
};
BOOST_DESCRIBE_STRUCT(TournamentMatchItem, (),
                      (GameId, ServerId, TournamentId, ScheduleId, Metadata, ScoreUpdates, CreatedAt))

}  // namespace qs::social
