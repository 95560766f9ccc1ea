/*
 * Lists and removes the caller's letters, which lie in one inbox shared by all players. Both
 * routes therefore compare the owner with the caller before they touch a letter.
 */
#include "services/local_backend/routes.h"

namespace qs::backend {
namespace {

Json GetInbox(Call& call) {
    Json items = Json::Array();
    for (const Letter& letter : call.state.inbox) {
        if (letter.owner != call.caller.socialId) continue;
        items.Add(Json::Object({{"id", letter.id},
                                {"owner_social_id", letter.owner},
                                {"sender_social_id", letter.sender},
                                {"sender_player_info", PlayerInfoJson(call.state, letter.sender)},
                                {"metadata", letter.metadata},
                                {"created_at", TimeText(letter.createdAt)}}));
    }
    return Json::Object({{"items", items}});
}

/// A letter that has been read is not kept.
Json MarkAsRead(Call& call) {
    const int id = call.Get<int>("id");
    // The owner is part of the match, so the id of another player's letter gives the same "not
    // found" as an id that does not exist, and that letter stays where it is.
    const auto isMeant = [&](const Letter& letter) { return letter.id == id && letter.owner == call.caller.socialId; };
    if (std::erase_if(call.state.inbox, isMeant) == 0) throw Refusal(Status::NotFound, "Inbox item not found");
    return Json::Object();
}

}  // namespace

Routes InboxRoutes() { return {{"/inbox/get", GetInbox}, {"/inbox/mark_as_read", MarkAsRead}}; }

}  // namespace qs::backend
