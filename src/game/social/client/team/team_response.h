#pragma once

#include "game/social/client/request/wire.h"

namespace qs::social {

/// Somebody who is `REQUESTED` still waits to be let in.
enum class TeamMemberRole { REQUESTED, MEMBER, COLEADER, LEADER };
enum class TeamType { OPEN, CLOSED };

/// Another player's public profile.
struct PlayerInfo {
    static constexpr bool SnakeCaseJson = true;

    NullableText PlayerName;
    NullableText ProfilePicture;
    int Status = 0;
    int Badge = 0;
    NullableText Country;
    NullableText Level;
};
BOOST_DESCRIBE_STRUCT(PlayerInfo, (), (PlayerName, ProfilePicture, Status, Badge, Country, Level))

/// A member of a team, or a request to join it.
struct TeamMemberResponse {
    static constexpr bool SnakeCaseJson = true;

    int Helps = 0;
    std::optional<social::PlayerInfo> PlayerInfo;
    int Role = 0;
    int Score = 0;
    NullableText SocialId;
    NullableText TeamId;
};
BOOST_DESCRIBE_STRUCT(TeamMemberResponse, (), (Helps, PlayerInfo, Role, Score, SocialId, TeamId))

/// A goal of a team, whose numbers only the backend interprets.
struct Objective {
    static constexpr bool SnakeCaseJson = true;

    NullableText Id;
    NullableText Name;
    NullableText Description;
    std::int64_t Value = 0;
    std::int64_t Goal = 0;
    std::int64_t EndDate = 0;
};
BOOST_DESCRIBE_STRUCT(Objective, (), (Id, Name, Description, Value, Goal, EndDate))

struct TeamStat {
    static constexpr JsonName JsonNames[] = {{"PreviousObjectives", "previous_stats"},
                                             {"CurrentObjectives", "current_stats"}};

    ReplyList<Objective> PreviousObjectives;
    ReplyList<Objective> CurrentObjectives;
};
BOOST_DESCRIBE_STRUCT(TeamStat, (), (PreviousObjectives, CurrentObjectives))

/// A team as the backend sends it.
struct TeamResponse {
    static constexpr bool SnakeCaseJson = true;

    int Badge = 0;
    int Capacity = 0;
    NullableText Description;
    NullableText Name;
    int RequiredLevel = 0;
    int ServerId = 0;
    int Size = 0;
    int Stars = 0;
    NullableText TeamId;
    /// A null entry reads as a member without a profile, which cannot be converted.
    std::vector<TeamMemberResponse> TeamMembers;
    int TeamType = 0;
    int WeeklyHelps = 0;
    int OnlineCount = 0;
    NullableText Country;
    std::optional<social::TeamStat> TeamStat;
};
BOOST_DESCRIBE_STRUCT(TeamResponse, (),
                      (Badge, Capacity, Description, Name, RequiredLevel, ServerId, Size, Stars, TeamId, TeamMembers,
                       TeamType, WeeklyHelps, OnlineCount, Country, TeamStat))

using TeamsListResponse = std::vector<std::optional<TeamResponse>>;
using JoinRequestsResponse = std::vector<TeamMemberResponse>;
using PlayerJoinRequestsResponse = std::vector<std::optional<TeamMemberResponse>>;

}  // namespace qs::social
