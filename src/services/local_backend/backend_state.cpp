/*
 * Looks up and registers the players and teams of the local backend by linear search through its
 * vectors. The pointers and references returned point into those vectors, so adding or removing
 * elements can invalidate them.
 */
#include "services/local_backend/backend_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace qs::backend {

Membership* Team::Find(std::string_view socialId) {
    const auto found = std::ranges::find(members, socialId, &Membership::socialId);
    return found == members.end() ? nullptr : &*found;
}

// Somebody who has only asked to join is found by Find but is not a member here.
bool Team::HasMember(std::string_view socialId) const {
    const auto found = std::ranges::find(members, socialId, &Membership::socialId);
    return found != members.end() && found->role != Role::Requested;
}

// With five entries, two of them Requested, the size is 3.
int Team::Size() const {
    return Count(members) - static_cast<int>(std::ranges::count(members, Role::Requested, &Membership::role));
}

Account& BackendState::FindOrRegister(const std::string& userId) {
    const auto found = std::ranges::find(accounts, userId, &Account::userId);
    if (found != accounts.end()) return *found;

    // Drawn from the account's number, so that a replayed session sees the same id and name.
    std::mt19937_64 draw(accounts.size());
    // The first account is seeded with 0, the second with 1. The id takes the first draw and the
    // name the second, so swapping them changes both. Removing accounts would make a later one
    // repeat a seed.
    return accounts.emplace_back(Account{.userId = userId,
                                         .socialId = fmt::format("{:016x}", draw()),
                                         .name = fmt::format("Player{:04}", draw() % 10000)});
}

const Account* BackendState::FindAccount(std::string_view socialId) const {
    const auto found = std::ranges::find(accounts, socialId, &Account::socialId);
    return found == accounts.end() ? nullptr : &*found;
}

Team* BackendState::TeamOf(std::string_view socialId) {
    const auto found = std::ranges::find_if(teams, [&](const Team& team) { return team.HasMember(socialId); });
    return found == teams.end() ? nullptr : &*found;
}

}  // namespace qs::backend
