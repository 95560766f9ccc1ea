/*
 * Sends the team requests and returns their replies as plain records. Each request function builds
 * a record, whose base stamps it with the time, and passes it with an endpoint to
 * `MakeRequestAsync`, which posts it as JSON and throws unless the status is accepted. The caller
 * gets either that exception or the reply, which may be empty. This layer keeps no state between
 * calls, and only the health check goes another way.
 */
#include "game/social/client/team/team_api.h"

#include "game/social/client/player/social_ops.h"
#include "services/publisher/analytics.h"
#include "services/publisher/remote_config.h"

namespace qs::social::TeamApi {
namespace {

// The fallback in seconds, passed along with the remote key `team_base_timeout`.
constexpr int DefaultTimeout = 30;

struct SuggestTeamsRequest : SocialBaseData {
    std::int64_t Level = 0;
};
BOOST_DESCRIBE_STRUCT(SuggestTeamsRequest, (SocialBaseData), (Level))

struct SearchTeamsRequest : SocialBaseData {
    static constexpr JsonName JsonNames[] = {{"SearchTerm", "search"}};

    std::string SearchTerm;
};
BOOST_DESCRIBE_STRUCT(SearchTeamsRequest, (SocialBaseData), (SearchTerm))

struct GetTeamRequest : SocialBaseData {
    // Also the body for joining a team, through the alias below.
    std::string TeamId;
};
BOOST_DESCRIBE_STRUCT(GetTeamRequest, (SocialBaseData), (TeamId))

using JoinTeamRequest = GetTeamRequest;

struct CreateTeamRequest : SocialBaseData {
    // Copies the settings member by member, so the record does not depend on the caller's object
    // afterwards.
    explicit CreateTeamRequest(const TeamSettings& settings)
        : Badge(settings.badge),
          Capacity(settings.capacity),
          Name(settings.name),
          RequiredLevel(settings.requiredLevel),
          TeamType(settings.teamType),
          Description(settings.description) {}

    int Badge;
    int Capacity;
    std::string Name;
    int RequiredLevel;
    // Qualified because the member takes the type's name, which inside this struct then means the
    // member.
    social::TeamType TeamType;
    std::string Description;
};
BOOST_DESCRIBE_STRUCT(CreateTeamRequest, (SocialBaseData),
                      (Badge, Capacity, Name, RequiredLevel, TeamType, Description))

/// The same members, sent in another order.
struct UpdateTeamRequest : CreateTeamRequest {
    using CreateTeamRequest::CreateTeamRequest;
};
// Names `SocialBaseData` as the base and not `CreateTeamRequest`, so that the team's members are
// described once, in the order of this list.
BOOST_DESCRIBE_STRUCT(UpdateTeamRequest, (SocialBaseData),
                      (Badge, Capacity, Description, Name, RequiredLevel, TeamType))

/// The body of promote, demote, kick, accept and reject.
struct MemberRequest : SocialBaseData {
    std::string TargetSocialId;
};
BOOST_DESCRIBE_STRUCT(MemberRequest, (SocialBaseData), (TargetSocialId))

struct IncrementStatRequest : SocialBaseData {
    static constexpr JsonName JsonNames[] = {{"IncrementValue", "incr_val"}, {"StatId", "stat_meta_id"}};

    int IncrementValue = 0;
    std::string StatId;
};
BOOST_DESCRIBE_STRUCT(IncrementStatRequest, (SocialBaseData), (IncrementValue, StatId))

template <class T = TeamResponse, class Request>
TaskOf<std::optional<T>> MakeRequestAsync(std::string_view endpoint, const Request& request) {
    // The record becomes JSON text before this returns, since neither this function nor `Post` is
    // a coroutine. Callers may therefore pass temporary records, and references that end with the
    // call. The time-out is read for each request, so a changed remote value counts from the next
    // one.
    return DataOrThrow(Post<T>(endpoint, request, RemoteConfig::GetInt("team_base_timeout", DefaultTimeout)));
}

TaskOf<TeamReply> ActOnMember(std::string_view endpoint, const std::string& targetSocialId) {
    // The empty braces run the default constructor of `SocialBaseData`, which gives each record
    // its own time as `requestId`. The other records built with braces rely on this too.
    return MakeRequestAsync(endpoint, MemberRequest{{}, targetSocialId});
}

}  // namespace

TaskOf<std::optional<TeamsListResponse>> ListTeamsAsync(const std::string& searchTerm) {
    // An empty term never reaches the search endpoint. The level for the suggestions is read at
    // the time of the call.
    if (searchTerm.empty()) {
        return MakeRequestAsync<TeamsListResponse>(SocialConst::GetTeamsEp,
                                                   SuggestTeamsRequest{{}, Analytics::CurrentLevel()});
    }
    return MakeRequestAsync<TeamsListResponse>(SocialConst::SearchTeamsEp, SearchTeamsRequest{{}, searchTerm});
}

TaskOf<std::optional<Player>> GetPlayerAsync() {
    // The player's record carries the team: `TeamService` takes the id of the player's own team
    // from it.
    return MakeRequestAsync<Player>(SocialConst::PlayerEp, PlayerRequest());
}

TaskOf<TeamReply> GetTeamAsync(const std::string& teamId) {
    return MakeRequestAsync(SocialConst::GetTeamDetailEp, GetTeamRequest{{}, teamId});
}

TaskOf<TeamReply> CreateTeamAsync(const TeamSettings& settings) {
    return MakeRequestAsync(SocialConst::CreateTeamEp, CreateTeamRequest(settings));
}

TaskOf<TeamReply> JoinTeamAsync(const std::string& teamId) {
    return MakeRequestAsync(SocialConst::JoinTeamEp, JoinTeamRequest{{}, teamId});
}

TaskOf<TeamReply> LeaveTeamAsync() { return MakeRequestAsync(SocialConst::LeaveTeamEp, SocialBaseData()); }

TaskOf<TeamReply> UpdateTeamAsync(const TeamSettings& settings) {
    return MakeRequestAsync(SocialConst::UpdateTeamEp, UpdateTeamRequest(settings));
}

TaskOf<TeamReply> PromoteMemberAsync(const std::string& targetSocialId) {
    return ActOnMember(SocialConst::PromoteTeamMemberEp, targetSocialId);
}

TaskOf<TeamReply> DemoteMemberAsync(const std::string& targetSocialId) {
    return ActOnMember(SocialConst::DemoteTeamMemberEp, targetSocialId);
}

TaskOf<TeamReply> KickMemberAsync(const std::string& targetSocialId) {
    return ActOnMember(SocialConst::KickTeamMemberEp, targetSocialId);
}

TaskOf<std::optional<JoinRequestsResponse>> GetJoinRequestsAsync() {
    return MakeRequestAsync<JoinRequestsResponse>(SocialConst::JoinRequestsEp, SocialBaseData());
}

TaskOf<std::optional<PlayerJoinRequestsResponse>> GetPlayerJoinRequestsAsync() {
    return MakeRequestAsync<PlayerJoinRequestsResponse>(SocialConst::PlayerJoinRequestsEp, SocialBaseData());
}

// A coroutine needs its own copy of the id, because its body may still run when the caller's
// string is gone. The team in the reply is dropped, but a status that is not accepted still
// throws.
Task AcceptJoinRequestAsync(std::string targetSocialId) {
    co_await ActOnMember(SocialConst::AcceptJoinEp, targetSocialId);
}

Task RejectJoinRequestAsync(std::string targetSocialId) {
    co_await ActOnMember(SocialConst::RejectJoinEp, targetSocialId);
}

Task IncrementStat(int incrementValue, std::string statId) {
    // The reply is ignored here too, so a `Team` object shows new numbers only once the team is
    // fetched again.
    co_await MakeRequestAsync(SocialConst::IncrementStatEp, IncrementStatRequest{{}, incrementValue, statId});
}

// The time-out has a key of its own, apart from the one that the requests share.
TaskOf<bool> IsServerHealthyAsync() { return CheckServerHealth("team_health_check_timeout", {"TEAM"}); }

}  // namespace qs::social::TeamApi
