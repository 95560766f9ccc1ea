#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json_record.h"

// All that the local backend remembers, as it is kept in its file.
namespace qs::backend {

struct Account {
    std::string userId;
    std::string socialId;
    std::string name;
    std::string picture = "0-0";
    std::optional<std::string> content;
    int status = 0;
    int badge = 0;
};
BOOST_DESCRIBE_STRUCT(Account, (), (userId, socialId, name, picture, content, status, badge))

/// Scores by social id.
using Scores = std::map<std::string, int>;

struct Match {
    std::vector<Json> scoreUpdates;
    std::int64_t createdAt = 0;
};
BOOST_DESCRIBE_STRUCT(Match, (), (scoreUpdates, createdAt))

/// One schedule of the race. Whoever has a score has joined.
struct Race {
    Scores scores;
    std::vector<Match> matches;
    /// The social ids of those who have claimed its result.
    std::vector<std::string> claimed;
};
BOOST_DESCRIBE_STRUCT(Race, (), (scores, matches, claimed))

enum class Role { Requested, Member, CoLeader, Leader };

struct Membership {
    std::string socialId;
    Role role = Role::Requested;
    int helps = 0;
};
BOOST_DESCRIBE_STRUCT(Membership, (), (socialId, role, helps))

struct Team {
    /// A member or somebody who has asked to be one; null for anybody else.
    Membership* Find(std::string_view socialId);
    bool HasMember(std::string_view socialId) const;
    int Size() const;

    std::string id;
    std::string name;
    std::string description;
    int badge = 0;
    int capacity = 0;
    int requiredLevel = 0;
    bool closed = false;
    std::vector<Membership> members;
    std::map<std::string, int> stats;
    /// The latest chat lines as they are sent, oldest first.
    std::vector<Json> messages;
};
BOOST_DESCRIBE_STRUCT(Team, (),
                      (id, name, description, badge, capacity, requiredLevel, closed, members, stats, messages))

struct Letter {
    int id = 0;
    std::string owner;
    std::string sender;
    std::string metadata;
    std::int64_t createdAt = 0;
};
BOOST_DESCRIBE_STRUCT(Letter, (), (id, owner, sender, metadata, createdAt))

struct HonorHolder {
    std::string socialId;
    std::int64_t since = 0;
};
BOOST_DESCRIBE_STRUCT(HonorHolder, (), (socialId, since))

struct BackendState {
    Account& FindOrRegister(const std::string& userId);
    /// Null for an unknown id.
    const Account* FindAccount(std::string_view socialId) const;
    /// The team that the player is a member of, or null.
    Team* TeamOf(std::string_view socialId);
    /// A number that no team, letter or chat line has had.
    int NextId() { return ++lastId; }

    std::vector<Account> accounts;
    /// By schedule id.
    std::map<int, Race> races;
    std::vector<Team> teams;
    std::vector<Letter> inbox;
    std::map<int, HonorHolder> honors;
    std::map<int, Scores> leaderboards;
    int lastId = 0;
};
BOOST_DESCRIBE_STRUCT(BackendState, (), (accounts, races, teams, inbox, honors, leaderboards, lastId))

}  // namespace qs::backend
