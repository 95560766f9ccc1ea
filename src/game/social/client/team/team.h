#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/social/client/team/team_api.h"

namespace qs::social {

/// A member of a team, or a player who has asked to be one. Its operations log a failure and yield false.
struct TeamMember {
    /// Throws for a record without a profile.
    static TeamMember FromServerModel(const TeamMemberResponse& record);

    /// Nothing in the game shows a member's profile yet.
    Player GetProfile() const;
    /// Neither changes this object's role.
    /// This and the one below are for the team screens to come; nothing in the game calls them yet.
    TaskOf<bool> PromoteMemberAsync() const;
    TaskOf<bool> DemoteMemberAsync() const;

    std::string id;
    std::string name;
    int score = 0;
    int helps = 0;
    TeamMemberRole role = TeamMemberRole::REQUESTED;
    int badge = 0;
    std::string profilePicture;
};

/// A team as last seen, always held by a `shared_ptr`. A new one is the placeholder for a team that could not be had,
/// and has no id. Its operations log a failure of the request and yield false or an empty list; who may do what is
/// the backend's decision.
class Team : public std::enable_shared_from_this<Team> {
public:
    static constexpr int DefaultCapacity = 50;

    /// The members without those who have only asked to join.
    std::vector<TeamMember> GetTeamMembers() const;
    /// Whether the local player is one of them.
    /// Nothing in the game asks yet.
    bool IsMember() const;

    // These refresh this object from the reply, and throw when that cannot be converted.
    /// These three are for the team screens to come; nothing in the game calls them yet, tests do.
    TaskOf<bool> JoinAsync();
    TaskOf<bool> UpdateTeamInfoAsync(const TeamSettings& settings);
    /// Nothing in the game calls it yet.
    TaskOf<bool> KickMemberAsync(const TeamMember& member);

    // The backend applies these to the player's own team, whichever object they are called on.
    static TaskOf<bool> LeaveAsync();
    static TaskOf<std::vector<TeamMember>> GetJoinRequestsAsync();
    static TaskOf<bool> AcceptJoinRequestAsync(const std::string& requestingSocialId);
    static TaskOf<bool> RejectJoinRequestAsync(const std::string& requestingSocialId);
    static TaskOf<bool> IncrementStatAsync(int incrementValue, const std::string& statId);

    NullableText id;
    std::string name;
    int stars = 0;
    int capacity = DefaultCapacity;
    int size = 0;
    std::string description;
    int requiredLevel = 0;
    int weeklyHelps = 0;
    TeamType type = TeamType::OPEN;
    int badgeId = 0;
    /// In the backend's order, with pending join requests where it lists them.
    std::vector<TeamMember> members;
    /// Members online.
    int count = 0;
    std::string country;
    std::optional<social::TeamStat> TeamStat;
};

}  // namespace qs::social
