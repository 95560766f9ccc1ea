/*
 * Answers the backend's team requests by changing the teams in the call's state and replying with
 * JSON. A handler first finds the team, either the caller's own or the one named by team_id, then
 * checks rank, room or an open request, and only then changes anything; a failed check throws a
 * Refusal. Open join requests live in the same list as the members and differ by the role
 * Requested, so code that walks the list has to look at the role. TeamJson builds the team as
 * clients see it, and TeamRoutes ties the paths to the handlers.
 */
#include <algorithm>
#include <boost/algorithm/string/predicate.hpp>

#include "services/local_backend/chat_server.h"
#include "services/local_backend/routes.h"

// Co-leaders and the leader may update the team, answer join requests, and promote, demote or kick those below them.
namespace qs::backend {
namespace {

Json MemberJson(const Call& call, const Team& team, const Membership& member) {
    return Json::Object({{"helps", member.helps},
                         {"player_info", PlayerInfoJson(call.state, member.socialId)},
                         {"role", ToJson(member.role)},
                         {"score", 0},
                         {"social_id", member.socialId},
                         {"team_id", team.id}});
}

// Returns a reference into the state's list, so handlers change the stored team itself. It must
// not be used after teams were added or erased.
Team& NamedTeam(Call& call) {
    const auto found = std::ranges::find(call.state.teams, call.Get<std::string>("team_id"), &Team::id);
    if (found == call.state.teams.end()) throw Refusal(Status::NotFound, "Team not found");
    return *found;
}

// Ranks are compared by the order of the Role values, so asking for CoLeader also lets the leader
// through. A new role has to be placed in that order with care.
Team& OwnTeam(Call& call, Role needed = Role::Member) {
    Team* team = call.state.TeamOf(call.caller.socialId);
    if (!team) throw Refusal(Status::NotFound, "Player is not in a team");
    if (team->Find(call.caller.socialId)->role < needed) throw Refusal(Status::Forbidden, "Not allowed");
    return *team;
}

void RequireNoTeam(Call& call) {
    if (call.state.TeamOf(call.caller.socialId)) throw Refusal(Status::Conflict, "Player is already in a team");
}

void RequireRoom(const Team& team) {
    if (team.Size() >= team.capacity) throw Refusal(Status::Conflict, "Team is full");
}

// The target must rank strictly below the caller. A co-leader can therefore touch neither a fellow
// co-leader nor the leader, and callers who name themselves are refused because their rank equals
// their own.
Membership& Subordinate(Call& call, Team& team) {
    const auto socialId = call.Get<std::string>("target_social_id");
    if (!team.HasMember(socialId)) throw Refusal(Status::NotFound, "Member not found");
    Membership& target = *team.Find(socialId);
    if (target.role >= team.Find(call.caller.socialId)->role) throw Refusal(Status::Forbidden, "Not allowed");
    return target;
}

// Find returns open requests as well as members, hence the check of the role. The id is returned
// as a copy, which stays usable after the caller has erased the request.
std::string Requester(Call& call, Team& team) {
    const Membership* target = team.Find(call.Get<std::string>("target_social_id"));
    if (!target || target->role != Role::Requested) throw Refusal(Status::NotFound, "Join request not found");
    return target->socialId;
}

// Drops a membership or an open request alike, and an unknown id changes nothing. The id is taken
// by value because erase_if moves entries about while it compares, which would disturb a reference
// into the list.
void Remove(Team& team, std::string socialId) {
    std::erase_if(team.members, [&](const Membership& member) { return member.socialId == socialId; });
}

/// Joining one team withdraws the player's requests to all others.
void Admit(Call& call, Team& team, const std::string& socialId, Role role) {
    // A team already in the state is part of this loop, so the player's request to it is gone
    // before the new entry is added and the player is not listed twice.
    for (Team& other : call.state.teams) Remove(other, socialId);
    team.members.push_back({socialId, role});
}

// Works on a copy that replaces the team at the very end. An exception while a field is read, or a
// failed check, thus leaves the stored team as it was.
void ApplySettings(Call& call, Team& team) {
    Team changed = team;
    changed.name = call.Get<std::string>("name");
    changed.description = call.Get<std::optional<std::string>>("description").value_or("");
    changed.badge = call.Get<int>("badge");
    changed.capacity = call.Get<int>("capacity");
    changed.requiredLevel = call.Get<int>("required_level");
    changed.closed = call.Get<int>("team_type") != 0;
    if (changed.name.empty()) throw Refusal(Status::BadRequest, "The name is empty");
    // A team of 12 cannot be cut to a capacity of 10. The lower bound of 1 matters for a team that
    // Create has just begun, where a size of 0 would otherwise let a capacity of 0 pass.
    if (changed.capacity < std::max(1, team.Size())) throw Refusal(Status::BadRequest, "The capacity is too small");
    team = std::move(changed);
}

Json ActorJson(const Call& call) {
    return Json::Object({{"social_id", call.caller.socialId},
                         {"player_name", call.caller.name},
                         {"profile_picture", call.caller.picture}});
}

/// Tells the team in its chat, and the player by a letter, what the caller has done to them.
void Announce(Call& call, Team& team, const char* type, const std::string& targetId) {
    const Json target = PlayerInfoJson(call.state, targetId);
    Json notice = ActorJson(call);
    notice.Set("target_social_id", targetId);
    notice.Set("target_player_name", target["player_name"]);
    notice.Set("target_profile_picture", target["profile_picture"]);
    call.chat.Announce(team, type, std::move(notice));
    call.state.inbox.push_back({call.state.NextId(), targetId, call.caller.socialId, type, call.now});
}

template <class Filter>
Json ListTeams(Call& call, Filter filter) {
    Json list = Json::Array();
    for (const Team& team : call.state.teams) {
        if (filter(team)) list.Add(TeamJson(call, team));
    }
    return list;
}

// At level 20 a team that requires 20 is offered and one that requires 21 is not. Full teams are
// left out, while closed ones stay in, since they can still be asked.
Json Suggest(Call& call) {
    const auto level = call.Get<std::int64_t>("level");
    return ListTeams(call,
                     [level](const Team& team) { return team.requiredLevel <= level && team.Size() < team.capacity; });
}

// Finds the term anywhere in the name, whatever its case. The classic locale keeps the result
// independent of the machine's settings, and an empty term matches every team.
Json Search(Call& call) {
    const auto term = call.Get<std::string>("search");
    return ListTeams(call, [&](const Team& team) { return boost::icontains(team.name, term, std::locale::classic()); });
}

Json Detail(Call& call) { return TeamJson(call, NamedTeam(call)); }

Json Create(Call& call) {
    RequireNoTeam(call);
    Team team;
    ApplySettings(call, team);
    // The id is drawn after the settings have passed, so a refused request uses none up.
    team.id = "t" + std::to_string(call.state.NextId());
    // The team is still a local value here and enters the state in the next line. Admit meanwhile
    // clears the founder's open requests to the stored teams.
    Admit(call, team, call.caller.socialId, Role::Leader);
    return TeamJson(call, call.state.teams.emplace_back(std::move(team)));
}

Json Update(Call& call) {
    Team& team = OwnTeam(call, Role::CoLeader);
    ApplySettings(call, team);
    return TeamJson(call, team);
}

// A closed team gets a request in place of a member, and must have room even for that. Asking
// again while a request is open adds and announces nothing, but still answers with the team.
Json Join(Call& call) {
    RequireNoTeam(call);
    Team& team = NamedTeam(call);
    RequireRoom(team);
    if (!team.closed) {
        Admit(call, team, call.caller.socialId, Role::Member);
    } else if (!team.Find(call.caller.socialId)) {
        team.members.push_back({call.caller.socialId, Role::Requested});
        call.chat.Announce(team, "join_request", ActorJson(call));
    }
    return TeamJson(call, team);
}

/// A leader who leaves is followed by the first of the highest rank; the last member takes the team along.
Json Leave(Call& call) {
    Team& team = OwnTeam(call);
    Remove(team, call.caller.socialId);
    // This also runs when someone other than the leader goes; the leader is then the highest and
    // merely gets the same role again. With a member and two co-leaders left, in that order, the
    // first co-leader takes over, as max_element returns the first of equals.
    if (team.Size() > 0) std::ranges::max_element(team.members, {}, &Membership::role)->role = Role::Leader;
    // Built before the erase below, which may destroy the team that the reference points to.
    Json reply = TeamJson(call, team);
    std::erase_if(call.state.teams, [](const Team& any) { return any.Size() == 0; });
    return reply;
}

/// Promoting a co-leader hands the lead over.
Json Promote(Call& call) {
    Team& team = OwnTeam(call, Role::CoLeader);
    Membership& target = Subordinate(call, team);
    if (target.role == Role::CoLeader) {
        // Just the leader gets this far, because Subordinate demands a rank above the target's.
        // The swap makes the target leader and the caller co-leader in one step, so the team is
        // left with neither two leaders nor none.
        std::swap(target.role, team.Find(call.caller.socialId)->role);
    } else {
        target.role = Role::CoLeader;
    }
    return TeamJson(call, team);
}

// A co-leader meets Forbidden for a fellow co-leader and Conflict for a plain member. The leader
// can turn a co-leader back into a member.
Json Demote(Call& call) {
    Team& team = OwnTeam(call, Role::CoLeader);
    Membership& target = Subordinate(call, team);
    if (target.role == Role::Member) throw Refusal(Status::Conflict, "Member cannot be demoted");
    target.role = Role::Member;
    return TeamJson(call, team);
}

Json Kick(Call& call) {
    Team& team = OwnTeam(call, Role::CoLeader);
    // Copied, because Remove erases the entry that the id comes from.
    const std::string targetId = Subordinate(call, team).socialId;
    Announce(call, team, "kick", targetId);
    Remove(team, targetId);
    return TeamJson(call, team);
}

Json Accept(Call& call) {
    Team& team = OwnTeam(call, Role::CoLeader);
    const std::string targetId = Requester(call, team);
    // Checked again although Join did so, since the team may have filled up while the request was
    // open.
    RequireRoom(team);
    Admit(call, team, targetId, Role::Member);
    Announce(call, team, "join_accept", targetId);
    return TeamJson(call, team);
}

Json Reject(Call& call) {
    Team& team = OwnTeam(call, Role::CoLeader);
    const std::string targetId = Requester(call, team);
    Remove(team, targetId);
    Announce(call, team, "join_reject", targetId);
    return TeamJson(call, team);
}

Json JoinRequests(Call& call) {
    const Team& team = OwnTeam(call, Role::CoLeader);
    Json list = Json::Array();
    for (const Membership& member : team.members) {
        if (member.role == Role::Requested) list.Add(MemberJson(call, team, member));
    }
    return list;
}

// Walks all teams, because a player may have asked several closed ones before one of them admits
// them.
Json OwnJoinRequests(Call& call) {
    Json list = Json::Array();
    for (Team& team : call.state.teams) {
        const Membership* member = team.Find(call.caller.socialId);
        if (member && member->role == Role::Requested) list.Add(MemberJson(call, team, *member));
    }
    return list;
}

Json IncrementStat(Call& call) {
    Team& team = OwnTeam(call);
    const int amount = call.Get<int>("incr_val");
    // A stat that the team does not have yet is created at 0 by the lookup, so no list of known
    // ids is needed. Any rank may count.
    int& value = team.stats[call.Get<std::string>("stat_meta_id")];
    value = SaturatingAdd(value, amount);
    return TeamJson(call, team);
}

}  // namespace

// Open requests appear in team_members with their role, and their helps enter the sum too, but
// they do not count as online. A stat's id also serves as its name.
Json TeamJson(const Call& call, const Team& team) {
    Json members = Json::Array();
    int helps = 0;
    int online = 0;
    for (const Membership& member : team.members) {
        members.Add(MemberJson(call, team, member));
        helps = SaturatingAdd(helps, member.helps);
        online += member.role != Role::Requested && call.chat.IsOnline(member.socialId);
    }
    Json stats = Json::Array();
    for (const auto& [id, value] : team.stats) stats.Add(Json::Object({{"id", id}, {"name", id}, {"value", value}}));

    return Json::Object({{"badge", team.badge},
                         {"capacity", team.capacity},
                         {"description", team.description},
                         {"name", team.name},
                         {"required_level", team.requiredLevel},
                         {"server_id", ServerId},
                         {"size", team.Size()},
                         {"stars", 0},
                         {"team_id", team.id},
                         {"team_members", members},
                         {"team_type", team.closed ? 1 : 0},
                         {"weekly_helps", helps},
                         {"online_count", online},
                         {"country", PlayerCountry},
                         {"team_stat", Json::Object({{"previous_stats", Json::Array()}, {"current_stats", stats}})}});
}

Routes TeamRoutes() {
    return {
        {"/team/suggest", Suggest},
        {"/team/search", Search},
        {"/team/detail", Detail},
        {"/team/create", Create},
        {"/team/update", Update},
        {"/team/join", Join},
        {"/team/leave", Leave},
        {"/team/promote_member", Promote},
        {"/team/demote_member", Demote},
        {"/team/kick_member", Kick},
        {"/team/accept", Accept},
        {"/team/reject", Reject},
        {"/team/join_requests", JoinRequests},
        {"/team/player_join_requests", OwnJoinRequests},
        {"/team/stat/increment", IncrementStat},
    };
}

}  // namespace qs::backend
