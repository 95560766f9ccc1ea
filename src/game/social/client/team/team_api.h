#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "game/social/client/player/player.h"

namespace qs::social {

/// What a leader chooses about a team.
struct TeamSettings {
    std::string name;
    std::string description;
    int capacity = 0;
    int requiredLevel = 0;
    TeamType teamType = TeamType::OPEN;
    int badge = 0;
};

/// A team as a reply carries it, which may be not at all.
using TeamReply = std::optional<TeamResponse>;

/// The team requests, one for each endpoint. Those that name no team act on the player's own. A failure is thrown as
/// a `std::runtime_error`.
namespace TeamApi {

/// Without a term, the suggestions for the player's level.
TaskOf<std::optional<TeamsListResponse>> ListTeamsAsync(const std::string& searchTerm);
TaskOf<std::optional<Player>> GetPlayerAsync();
TaskOf<TeamReply> GetTeamAsync(const std::string& teamId);
TaskOf<TeamReply> CreateTeamAsync(const TeamSettings& settings);
TaskOf<TeamReply> JoinTeamAsync(const std::string& teamId);
TaskOf<TeamReply> LeaveTeamAsync();
TaskOf<TeamReply> UpdateTeamAsync(const TeamSettings& settings);
TaskOf<TeamReply> PromoteMemberAsync(const std::string& targetSocialId);
TaskOf<TeamReply> DemoteMemberAsync(const std::string& targetSocialId);
TaskOf<TeamReply> KickMemberAsync(const std::string& targetSocialId);
TaskOf<std::optional<JoinRequestsResponse>> GetJoinRequestsAsync();
TaskOf<std::optional<PlayerJoinRequestsResponse>> GetPlayerJoinRequestsAsync();
Task AcceptJoinRequestAsync(std::string targetSocialId);
Task RejectJoinRequestAsync(std::string targetSocialId);
Task IncrementStat(int incrementValue, std::string statId);
/// Never throws.
TaskOf<bool> IsServerHealthyAsync();

}  // namespace TeamApi
}  // namespace qs::social
