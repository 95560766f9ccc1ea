#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "game/social/client/team/team.h"

/// The team requests with their membership events. A failure is logged and thrown as a `TeamOperationException`.
namespace qs::social::TeamService {

// Raised after a successful reply, before the caller goes on.
Event<>& OnTeamJoined();
Event<>& OnTeamLeft();
Event<>& OnTeamCreated();
/// For the chat, which hears of membership changes that others have made.
void TriggerTeamJoined();
void TriggerTeamLeft();

// Both throw when there is no team, or when a member has no profile.
std::shared_ptr<Team> FromTeamResponse(const TeamReply& reply);
/// Leaves the id, the online count, the country and the objectives as they are.
void UpdateFromResponse(const TeamReply& reply, Team& team);

/// Nothing in the game calls it yet.
TaskOf<std::optional<Player>> GetPlayerAsync();
/// Never throws: empty both without a team and when the request fails.
TaskOf<std::string> GetMyTeamIdAsync();
TaskOf<TeamsListResponse> GetTeamsAsync(std::string searchTerm);
TaskOf<TeamReply> GetTeamAsync(const std::string& teamId);
TaskOf<TeamReply> CreateTeamAsync(TeamSettings settings);
TaskOf<TeamReply> JoinTeamAsync(std::string teamId);
TaskOf<TeamReply> LeaveTeamAsync();
TaskOf<TeamReply> UpdateTeamAsync(const TeamSettings& settings);
TaskOf<TeamReply> PromoteMemberAsync(const std::string& targetSocialId);
TaskOf<TeamReply> DemoteMemberAsync(const std::string& targetSocialId);
TaskOf<TeamReply> KickMemberAsync(const std::string& targetSocialId);
TaskOf<std::vector<TeamMember>> GetJoinRequestsAsync();
/// The ids of the teams that the player has asked to join.
TaskOf<std::vector<std::string>> GetPlayerJoinRequestsAsync();
Task AcceptJoinRequestAsync(const std::string& targetSocialId);
Task RejectJoinRequestAsync(const std::string& targetSocialId);
Task IncrementStatAsync(int incrementValue, const std::string& statId);
/// Never throws.
TaskOf<bool> IsServerHealthyAsync();

}  // namespace qs::social::TeamService
