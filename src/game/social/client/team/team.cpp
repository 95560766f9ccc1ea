/*
 * Turns team operations into yes-or-no answers. Each one starts a `TeamService` request, which
 * logs the cause of a failure and wraps it in a `TeamOperationException`; here that exception
 * becomes a second log line and false, or an empty list. Joining, updating and kicking also write
 * the reply into the team, while the other operations leave the object as it was.
 */
#include "game/social/client/team/team.h"

#include <algorithm>

#include "game/social/client/player/social.h"
#include "game/social/client/request/detached.h"
#include "game/social/client/request/social_exception.h"
#include "game/social/client/team/team_service.h"
#include "services/publisher/tagged_log.h"

namespace qs::social {
namespace {

constexpr TaggedLog TeamLog{"Team"};
constexpr TaggedLog MemberLog{"TeamMember"};

// Drops the operation's result, so it serves tasks with and without a value. `failureText` is a
// view that must outlive the wait, as the string literals passed here do.
template <class T>
TaskOf<bool> Succeeds(TaskOf<T> operation, TaggedLog log, std::string_view failureText) {
    // Only a failed request counts as false. Other exceptions pass through, such as the one
    // `Refresh` throws for a reply that cannot be converted.
    try {
        co_await operation;
        co_return true;
    } catch (const TeamOperationException& error) {
        // The error's text is the service's message, not the backend's: a failed kick logs "Failed
        // to kick member: Failed to kick team member".
        log.Warning("{}{}", failureText, error.what());
        co_return false;
    }
}

// The shared pointer is held by value, so the team lives until the reply has been written into it.
Task Refresh(std::shared_ptr<Team> team, TaskOf<TeamReply> operation) {
    TeamService::UpdateFromResponse(co_await operation, *team);
}

/// Others may hold the team, so it is refreshed also when the caller has gone.
TaskOf<bool> Change(std::shared_ptr<Team> team, TaskOf<TeamReply> operation, std::string_view failureText) {
    co_return co_await Detached(Succeeds(Refresh(std::move(team), std::move(operation)), TeamLog, failureText));
}

}  // namespace

TeamMember TeamMember::FromServerModel(const TeamMemberResponse& record) {
    if (!record.PlayerInfo) throw std::runtime_error("A member has no player info");
    // The role is cast without a range check, so it may hold a number that the enum does not name.
    return {.id = record.SocialId.value_or(""),
            .name = record.PlayerInfo->PlayerName.value_or(""),
            .score = record.Score,
            .helps = record.Helps,
            .role = static_cast<TeamMemberRole>(record.Role),
            .badge = record.PlayerInfo->Badge,
            .profilePicture = record.PlayerInfo->ProfilePicture.value_or("")};
}

Player TeamMember::GetProfile() const {
    return {.playerName = name, .socialId = id, .profilePicture = profilePicture, .status = 1, .badge = badge};
}

TaskOf<bool> TeamMember::PromoteMemberAsync() const {
    return Succeeds(TeamService::PromoteMemberAsync(id), MemberLog, "Failed to promote member: ");
}

TaskOf<bool> TeamMember::DemoteMemberAsync() const {
    return Succeeds(TeamService::DemoteMemberAsync(id), MemberLog, "Failed to demote member: ");
}

std::vector<TeamMember> Team::GetTeamMembers() const {
    std::vector<TeamMember> result;
    std::ranges::copy_if(members, std::back_inserter(result), [](const TeamMember& member) {
        // Keeps the roles 1 to 3: `REQUESTED` is 0 and falls out, and so does an unnamed value
        // such as 4.
        return member.role >= TeamMemberRole::MEMBER && member.role <= TeamMemberRole::LEADER;
    });
    return result;
}

bool Team::IsMember() const {
    const NullableText socialId = Social::Instance().GetPlayer().socialId;
    // Without a social id the player belongs to no team, and one who has only asked to join does
    // not count either.
    return socialId && std::ranges::count(GetTeamMembers(), *socialId, &TeamMember::id) > 0;
}

TaskOf<bool> Team::JoinAsync() {
    return Change(shared_from_this(), TeamService::JoinTeamAsync(id.value_or("")), "Failed to join team: ");
}

TaskOf<bool> Team::UpdateTeamInfoAsync(const TeamSettings& settings) {
    return Change(shared_from_this(), TeamService::UpdateTeamAsync(settings), "Failed to update team info: ");
}

TaskOf<bool> Team::KickMemberAsync(const TeamMember& member) {
    return Change(shared_from_this(), TeamService::KickMemberAsync(member.id), "Failed to kick member: ");
}

// There is no team object to refresh, so the reply is dropped and only its success counts.
TaskOf<bool> Team::LeaveAsync() { return Succeeds(TeamService::LeaveTeamAsync(), TeamLog, "Failed to leave team: "); }

TaskOf<std::vector<TeamMember>> Team::GetJoinRequestsAsync() {
    try {
        // A record that cannot be converted fails inside the service's wrapper, so it too arrives
        // as a `TeamOperationException` and gives an empty list.
        co_return co_await TeamService::GetJoinRequestsAsync();
    } catch (const TeamOperationException& error) {
        TeamLog.Warning("Failed to get join requests: {}", error.what());
        co_return {};
    }
}

TaskOf<bool> Team::AcceptJoinRequestAsync(const std::string& requestingSocialId) {
    return Succeeds(TeamService::AcceptJoinRequestAsync(requestingSocialId), TeamLog,
                    "Failed to accept join request: ");
}

TaskOf<bool> Team::RejectJoinRequestAsync(const std::string& requestingSocialId) {
    return Succeeds(TeamService::RejectJoinRequestAsync(requestingSocialId), TeamLog,
                    "Failed to reject join request: ");
}

TaskOf<bool> Team::IncrementStatAsync(int incrementValue, const std::string& statId) {
    return Succeeds(TeamService::IncrementStatAsync(incrementValue, statId), TeamLog, "Error incrementing objective: ");
}

}  // namespace qs::social
