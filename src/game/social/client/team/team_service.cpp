/*
 * Runs the team requests, converts their replies and tells listeners when the player's membership
 * changes. An operation is built in layers: the request, then the event after its success, then
 * `Reported`, which logs a failure and replaces it with a `TeamOperationException`, and last
 * `Detached` for the three that change membership. The events are the only state shared here.
 * `FromTeamResponse` and `UpdateFromResponse` stand outside these layers, so their errors reach
 * the caller as plain runtime errors.
 */
#include "game/social/client/team/team_service.h"

#include "game/social/client/request/detached.h"
#include "game/social/client/request/social_exception.h"
#include "services/publisher/tagged_log.h"

namespace qs::social::TeamService {
namespace {

constexpr TaggedLog ServiceLog{"TeamService"};

// Kept in a `Slot`, so that the accessors below give the same events to those who listen and to
// those who fire them.
struct MembershipEvents {
    Event<> joined;
    Event<> left;
    Event<> created;
};

/// Logs any failure of the operation, and throws it on as the cause of a `TeamOperationException`.
template <class T>
TaskOf<T> Reported(TaskOf<T> operation, std::string logText, std::string message) {
    // The wait has to be inside the `try`, because a failure surfaces there and not when the task
    // is made. Both texts are owned strings, as they are used only after that wait.
    try {
        co_return co_await operation;
    } catch (const std::exception& error) {
        ServiceLog.Warning("{}{}", logText, error.what());
        // Thrown within the handler, so the new exception captures the current one as its cause;
        // made outside it, it would carry none.
        throw TeamOperationException(message);
    }
}

TaskOf<TeamReply> Announced(TaskOf<TeamReply> request, void (*announce)()) {
    // A failed request throws here, so no event is fired for it. After a success the listeners are
    // called before the caller gets the reply.
    TeamReply reply = co_await request;
    announce();
    co_return reply;
}

// Whoever creates a team is in it as well, so a creation fires `created` first and then `joined`.
// A listener to both is called twice.
void AnnounceCreation() {
    OnTeamCreated().Invoke();
    TriggerTeamJoined();
}

TaskOf<std::vector<TeamMember>> FetchJoinRequests() {
    const auto reply = co_await TeamApi::GetJoinRequestsAsync();
    std::vector<TeamMember> members;
    // An empty reply counts as no requests, but a single record without a profile makes the whole
    // fetch fail.
    for (const auto& record : reply.value_or(JoinRequestsResponse()))
        members.push_back(TeamMember::FromServerModel(record));
    co_return members;
}

TaskOf<std::vector<std::string>> FetchAskedTeamIds() {
    const auto reply = co_await TeamApi::GetPlayerJoinRequestsAsync();
    std::vector<std::string> teamIds;
    for (const auto& record : reply.value_or(PlayerJoinRequestsResponse())) {
        // A null record fails the whole fetch, while a missing id only becomes an empty string.
        // Three records thus give three entries, in the reply's order.
        if (!record) throw std::runtime_error("A join request is null");
        teamIds.push_back(record->TeamId.value_or(""));
    }
    co_return teamIds;
}

}  // namespace

Event<>& OnTeamJoined() { return Slot<MembershipEvents>().joined; }
Event<>& OnTeamLeft() { return Slot<MembershipEvents>().left; }
Event<>& OnTeamCreated() { return Slot<MembershipEvents>().created; }
void TriggerTeamJoined() { OnTeamJoined().Invoke(); }
void TriggerTeamLeft() { OnTeamLeft().Invoke(); }

std::shared_ptr<Team> FromTeamResponse(const TeamReply& reply) {
    const auto team = std::make_shared<Team>();
    // Has to come first: it throws for an empty reply, and the lines after it read `reply` without
    // a check.
    UpdateFromResponse(reply, *team);
    // From here on come the fields that only a newly made team receives. A refresh through
    // `UpdateFromResponse` alone keeps the old id, online count, country and stats.
    team->id = reply->TeamId;
    team->count = reply->OnlineCount;
    team->country = reply->Country.value_or("");
    team->TeamStat = reply->TeamStat;
    return team;
}

void UpdateFromResponse(const TeamReply& reply, Team& team) {
    // Checked before any field is touched, so an empty reply leaves the team as it was.
    if (!reply) throw std::runtime_error("The reply holds no team");
    team.stars = reply->Stars;
    team.capacity = reply->Capacity;
    team.size = reply->Size;
    team.requiredLevel = reply->RequiredLevel;
    team.name = reply->Name.value_or("");
    team.description = reply->Description.value_or("");
    team.weeklyHelps = reply->WeeklyHelps;
    team.type = static_cast<TeamType>(reply->TeamType);
    team.badgeId = reply->Badge;
    team.members.clear();
    // Stops with an exception at the first record without a profile. If that is the third of five,
    // the team holds the first two, and its other fields are already new.
    for (const auto& record : reply->TeamMembers) team.members.push_back(TeamMember::FromServerModel(record));
}

TaskOf<std::optional<Player>> GetPlayerAsync() {
    return Reported(TeamApi::GetPlayerAsync(), "Error getting my team: ", "Failed to retrieve team information");
}

TaskOf<std::string> GetMyTeamIdAsync() {
    try {
        const auto player = co_await TeamApi::GetPlayerAsync();
        // No player, no team, no id and a failed request all end in the same empty string; only
        // the failure is logged.
        if (player && player->team) co_return player->team->TeamId.value_or("");
    } catch (const std::exception& error) {
        ServiceLog.Warning("Error getting my team ID: {}", error.what());
    }
    co_return "";
}

TaskOf<TeamsListResponse> GetTeamsAsync(std::string searchTerm) {
    const auto reply = co_await Reported(TeamApi::ListTeamsAsync(searchTerm),
                                         "Error getting teams: ", "Failed to retrieve teams list");
    // An empty reply becomes an empty list, but null entries within a list stay for the caller to
    // deal with.
    co_return reply.value_or(TeamsListResponse());
}

TaskOf<TeamReply> GetTeamAsync(const std::string& teamId) {
    // For the id "42" the log reads "Error getting team 42: " and the cause, while the exception
    // says "Failed to retrieve team 42".
    return Reported(TeamApi::GetTeamAsync(teamId), "Error getting team " + teamId + ": ",
                    "Failed to retrieve team " + teamId);
}

TaskOf<TeamReply> CreateTeamAsync(TeamSettings settings) {
    // `Detached` encloses the event as well as the request, so listeners hear of the new team even
    // when the caller has gone. The settings are taken by value because this is a coroutine.
    co_return co_await Detached(Reported(Announced(TeamApi::CreateTeamAsync(settings), AnnounceCreation),
                                         "Error creating team: ", "Failed to create team"));
}

TaskOf<TeamReply> JoinTeamAsync(std::string teamId) {
    co_return co_await Detached(Reported(Announced(TeamApi::JoinTeamAsync(teamId), TriggerTeamJoined),
                                         "Error joining team " + teamId + ": ", "Failed to join team " + teamId));
}

TaskOf<TeamReply> LeaveTeamAsync() {
    co_return co_await Detached(Reported(Announced(TeamApi::LeaveTeamAsync(), TriggerTeamLeft),
                                         "Error leaving team: ", "Failed to leave team"));
}

TaskOf<TeamReply> UpdateTeamAsync(const TeamSettings& settings) {
    // Fires no event, since new settings do not change who belongs to the team.
    return Reported(TeamApi::UpdateTeamAsync(settings), "Error updating team: ", "Failed to update team");
}

TaskOf<TeamReply> PromoteMemberAsync(const std::string& targetSocialId) {
    return Reported(TeamApi::PromoteMemberAsync(targetSocialId),
                    "Error promoting member: ", "Failed to promote team member");
}

TaskOf<TeamReply> DemoteMemberAsync(const std::string& targetSocialId) {
    return Reported(TeamApi::DemoteMemberAsync(targetSocialId),
                    "Error demoting member: ", "Failed to demote team member");
}

TaskOf<TeamReply> KickMemberAsync(const std::string& targetSocialId) {
    // Fires no event either: `left` stands for the local player's own departure.
    return Reported(TeamApi::KickMemberAsync(targetSocialId), "Error kicking member: ", "Failed to kick team member");
}

TaskOf<std::vector<TeamMember>> GetJoinRequestsAsync() {
    // Fetching and converting both run under `Reported`, so a record that cannot be converted is
    // logged and wrapped like a failed request.
    return Reported(FetchJoinRequests(), "Error getting join requests: ", "Failed to get team join requests");
}

TaskOf<std::vector<std::string>> GetPlayerJoinRequestsAsync() {
    return Reported(FetchAskedTeamIds(), "Error getting player join requests: ", "Failed to get team join requests");
}

Task AcceptJoinRequestAsync(const std::string& targetSocialId) {
    // The reference may end with this call, because the API function takes its own copy of the id.
    return Reported(TeamApi::AcceptJoinRequestAsync(targetSocialId),
                    "Error accepting join request: ", "Failed to accept join request");
}

Task RejectJoinRequestAsync(const std::string& targetSocialId) {
    return Reported(TeamApi::RejectJoinRequestAsync(targetSocialId),
                    "Error rejecting join request: ", "Failed to reject join request");
}

Task IncrementStatAsync(int incrementValue, const std::string& statId) {
    return Reported(TeamApi::IncrementStat(incrementValue, statId),
                    "Error incrementing objective: ", "Failed to increment objective");
}

// Not wrapped in `Reported`, since the check answers false where a request would throw.
TaskOf<bool> IsServerHealthyAsync() { return TeamApi::IsServerHealthyAsync(); }

}  // namespace qs::social::TeamService
