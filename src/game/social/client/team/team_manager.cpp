/*
 * Fetches through `TeamService`, converts the replies to `Team` objects and turns most exceptions
 * into empty results. What is caught here is logged under this layer's tag, in addition to what
 * the service logs. No state is kept, so each call asks the backend again and returns new objects.
 */
#include "game/social/client/team/team_manager.h"

#include "services/publisher/tagged_log.h"

namespace qs::social::TeamManager {
namespace {

constexpr TaggedLog ManagerLog{"TeamManager"};

// The term is taken by value because the coroutine may outlive the caller's string, while
// `failureText` is a view and needs a literal.
TaskOf<std::vector<std::shared_ptr<Team>>> ListTeams(std::string term, std::string_view failureText) {
    try {
        // The conversion runs inside the `try` as well: one null team among ten gives an empty
        // list, not nine teams.
        std::vector<std::shared_ptr<Team>> teams;
        for (const TeamReply& reply : co_await TeamService::GetTeamsAsync(term))
            teams.push_back(TeamService::FromTeamResponse(reply));
        co_return teams;
    } catch (const std::exception& error) {
        ManagerLog.Warning("{}{}", failureText, error.what());
        co_return {};
    }
}

}  // namespace

TaskOf<std::vector<std::shared_ptr<Team>>> SuggestedTeams() { return ListTeams("", "Error getting suggested teams: "); }

TaskOf<std::vector<std::shared_ptr<Team>>> Search(std::string term) {
    return ListTeams(std::move(term), "Error searching teams: ");
}

TaskOf<std::shared_ptr<Team>> CreateTeam(std::string name, int badge, std::string description, TeamType type,
                                         int requiredLevel) {
    // The capacity is not the caller's choice: a new team asks for 50.
    const TeamSettings settings{.name = name,
                                .description = description,
                                .capacity = Team::DefaultCapacity,
                                .requiredLevel = requiredLevel,
                                .teamType = type,
                                .badge = badge};
    try {
        co_return TeamService::FromTeamResponse(co_await TeamService::CreateTeamAsync(settings));
    } catch (const std::exception& error) {
        ManagerLog.Warning("Error creating team: {}", error.what());
        // Thrown on so that the caller learns of the failure. It may also come from converting the
        // reply, when the events of the creation have already gone out.
        throw;
    }
}

TaskOf<std::shared_ptr<Team>> GetTeam(std::string teamId) {
    try {
        co_return TeamService::FromTeamResponse(co_await TeamService::GetTeamAsync(teamId));
    } catch (const std::exception& error) {
        ManagerLog.Warning("Error getting team: {}", error.what());
        co_return std::make_shared<Team>();
    }
}

// Needs no `try`, since the service logs a failure itself and answers with an empty id.
TaskOf<std::string> GetMyTeamId() { return TeamService::GetMyTeamIdAsync(); }

TaskOf<std::vector<std::string>> GetMyJoinRequests() {
    try {
        co_return co_await TeamService::GetPlayerJoinRequestsAsync();
    } catch (const std::exception& error) {
        ManagerLog.Warning("Error getting my join requests : {}", error.what());
        co_return {};
    }
}

TaskOf<bool> IsUserOnline() { return TeamService::IsServerHealthyAsync(); }

}  // namespace qs::social::TeamManager
