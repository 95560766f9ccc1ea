#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/social/client/team/team_service.h"

/// What the game sees of teams. A failure is logged and yields an empty result; only `CreateTeam` throws.
namespace qs::social::TeamManager {

using TeamService::OnTeamCreated;
using TeamService::OnTeamJoined;
using TeamService::OnTeamLeft;

/// Nothing in the game lists, creates or asks of teams yet: these are for the team screens to come, and tests call
/// them.
TaskOf<std::vector<std::shared_ptr<Team>>> SuggestedTeams();
/// An empty term gives the suggestions.
TaskOf<std::vector<std::shared_ptr<Team>>> Search(std::string term);
TaskOf<std::shared_ptr<Team>> CreateTeam(std::string name, int badge, std::string description, TeamType type,
                                         int requiredLevel);
/// On a failure, a team without an id.
TaskOf<std::shared_ptr<Team>> GetTeam(std::string teamId);
TaskOf<std::string> GetMyTeamId();
/// The ids of the teams that the player has asked to join.
TaskOf<std::vector<std::string>> GetMyJoinRequests();
TaskOf<bool> IsUserOnline();

}  // namespace qs::social::TeamManager
