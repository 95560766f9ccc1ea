/*
 * Serves player profiles, and builds the JSON pieces that other routes share. The routes here give
 * the full profile with its team, while `PlayerInfoJson` gives a short one that `BoardRowJson`
 * extends with a score. `RankedJson` then sorts such rows. An account is looked up by social id;
 * the detail route refuses an unknown one, but the shared pieces fall back to a blank account, so
 * a list survives a missing player.
 */
#include <algorithm>

#include "services/local_backend/routes.h"

namespace qs::backend {
namespace {

constexpr std::size_t MaxNameBytes = 128;

Account AccountOrBlank(const BackendState& state, std::string_view socialId) {
    const Account* account = state.FindAccount(socialId);
    return account ? *account : Account();
}

Json PlayerJson(const Call& call, const Account& account) {
    const Team* team = call.state.TeamOf(account.socialId);
    return Json::Object({{"player_name", account.name},
                         {"country", PlayerCountry},
                         {"social_id", account.socialId},
                         {"profile_picture", account.picture},
                         {"content", ToJson(account.content)},
                         {"status", account.status},
                         {"badge", account.badge},
                         {"server_id", ServerId},
                         {"team", team ? TeamJson(call, *team) : Json()}});
}

Json GetPlayer(Call& call) { return PlayerJson(call, call.caller); }

/// A name that is null stays: a player who has never been online does not know theirs.
Json SavePlayer(Call& call) {
    // Edits a copy, so a refusal further down, or a body member of the wrong type, leaves the
    // stored account untouched.
    Account changed = call.caller;
    changed.name = call.Get<std::optional<std::string>>("player_name").value_or(changed.name);
    changed.picture = call.Get<std::optional<std::string>>("profile_picture").value_or(changed.picture);
    // Unlike the name and the picture, a null here replaces the old value.
    changed.content = call.Get<std::optional<std::string>>("content");
    changed.status = call.Get<int>("status");
    changed.badge = call.Get<int>("badge");
    // Checked after the fallback, so a null name is refused when no name is stored yet.
    if (changed.name.empty()) throw Refusal(Status::BadRequest, "The name is empty");
    // Counts bytes, not letters: 65 letters of two bytes each make 130 and are refused.
    if (changed.name.size() > MaxNameBytes) throw Refusal(Status::BadRequest, "The name is too long");
    call.caller = changed;
    return GetPlayer(call);
}

Json GetDetail(Call& call) {
    const Account* account = call.state.FindAccount(call.argument);
    if (!account) throw Refusal(Status::NotFound, "Player not found");
    return PlayerJson(call, *account);
}

}  // namespace

Routes PlayerRoutes() {
    return {{"/player", GetPlayer}, {"/player/save", SavePlayer}, {"/player/*/detail", GetDetail}};
}

Json PlayerInfoJson(const BackendState& state, std::string_view socialId) {
    const Account account = AccountOrBlank(state, socialId);
    return Json::Object({{"player_name", account.name},
                         {"profile_picture", account.picture},
                         {"status", account.status},
                         {"badge", account.badge},
                         {"country", PlayerCountry}});
}

Json BoardRowJson(const BackendState& state, std::string_view socialId, int score) {
    Json row = PlayerInfoJson(state, socialId);
    row.Set("social_id", socialId);
    row.Set("score", score);
    row.Set("server_id", ServerId);
    return row;
}

Json RankedJson(std::vector<Json> rows) {
    // The sort is stable, so rows with equal scores keep the order in which they came.
    std::ranges::stable_sort(rows, std::greater(), [](const Json& row) { return row["score"].AsInt(); });
    return Json::Array(std::move(rows));
}

std::string TimeText(std::int64_t unixSeconds) { return DateTime::FromUnixSeconds(unixSeconds).FormatRoundTrip(); }

}  // namespace qs::backend
