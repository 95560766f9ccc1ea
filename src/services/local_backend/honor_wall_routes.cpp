/*
 * Answers requests about a fixed list of honors, each with at most one holder in the state that
 * the routes share. Listing joins the static table with the stored holders, and granting adds to
 * them. The honor's id is the link between the two, so changing one here would cut a stored holder
 * from its honor.
 */
#include <algorithm>

#include "services/local_backend/routes.h"

namespace qs::backend {
namespace {

struct Honor {
    int id;
    const char* name;
    const char* description;
};

constexpr Honor Honors[] = {
    {1, "Wall Breaker", "First to bring down a wall"},
    {2, "Time Traveller", "First to finish a timeline"},
    {3, "Champion", "First to win a race"},
};

Json ListHonors(Call& call) {
    Json list = Json::Array();
    for (const Honor& honor : Honors) {
        Json entry = Json::Object({{"id", honor.id}, {"name", honor.name}, {"description", honor.description}});
        if (const auto held = call.state.honors.find(honor.id); held != call.state.honors.end()) {
            entry.Set("social_id", held->second.socialId);
            entry.Set("player_name", PlayerInfoJson(call.state, held->second.socialId)["player_name"]);
            entry.Set("unlocked_at", held->second.since);
        }
        list.Add(std::move(entry));
    }
    return list;
}

/// An honor stays with the first who is granted it.
Json Grant(Call& call) {
    const int id = call.Get<int>("id");
    if (std::ranges::count(Honors, id, &Honor::id) == 0) throw Refusal(Status::NotFound, "Honor not found");
    // `try_emplace` leaves an existing entry alone, so asking again as the holder succeeds and
    // keeps the first time, while another player meets the conflict below.
    const auto held = call.state.honors.try_emplace(id, HonorHolder{call.caller.socialId, call.now}).first;
    if (held->second.socialId != call.caller.socialId) throw Refusal(Status::Conflict, "Honor is taken");
    return Json::Object();
}

}  // namespace

Routes HonorWallRoutes() { return {{"/honorwall", ListHonors}, {"/honorwall/grant", Grant}}; }

}  // namespace qs::backend
