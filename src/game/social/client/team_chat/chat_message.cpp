/*
 * Turns a server payload into the game's chat line: the type string picks the concrete message
 * class, the matching part fills it, and the id, sender and times are copied on afterwards. A type
 * that matches nothing, or one whose part is absent, gives a null pointer, so callers must test
 * the result. A second path builds a join request line from a team member, without any payload.
 */
#include "game/social/client/team_chat/chat_message.h"

#include <fmt/format.h>

#include "engine/base/clock.h"

namespace qs::social {
namespace {

template <class Message, class Part>
std::shared_ptr<ChatMessage> From(const std::optional<Part>& part) {
    return part ? std::make_shared<Message>(*part) : nullptr;
}

// Reads just the part that the type names, so a "reward" payload that carries only a text part
// gives null.
std::shared_ptr<ChatMessage> OfItsKind(std::string_view type, const MessagePayload& parts) {
    if (IsType(type, "text")) return From<TextMessage>(parts.TextMessage);
    if (IsType(type, "help_request")) return From<HelpMessage>(parts.HelpRequest);
    if (IsType(type, "reward")) return From<RewardMessage>(parts.Reward);
    if (IsType(type, "join_request")) return From<JoinRequestMessage>(parts.JoinRequest);
    if (IsType(type, "join_accept")) return From<JoinAcceptMessage>(parts.JoinAccept);
    if (IsType(type, "join_reject")) return From<JoinRejectMessage>(parts.JoinReject);
    if (IsType(type, "kick")) return From<KickMessage>(parts.Kick);
    return nullptr;
}

// The two admin ids serve as their own display name, even when the payload also carries a name.
// For other senders an empty name becomes "Unknown".
std::string SenderNameOf(const MessageContentPayload& payload) {
    if (payload.SenderId == "dashboard-admin" || payload.SenderId == "system-admin") return payload.SenderId;
    return payload.SenderName.empty() ? "Unknown" : payload.SenderName;
}

}  // namespace

std::shared_ptr<ChatMessage> ToChatMessage(const MessageContentPayload& payload) {
    const auto message = OfItsKind(payload.PayloadType, payload.SpecificPayload);
    if (!message) return nullptr;
    message->ID = payload.Id;
    message->Sender = {
        .id = payload.SenderId, .name = SenderNameOf(payload), .profilePicture = payload.SenderProfilePicture};
    message->CreatedAt = payload.CreatedAt;
    message->UpdatedAt = payload.UpdatedAt;
    return message;
}

std::shared_ptr<JoinRequestMessage> MakeJoinRequestEntry(const TeamMember& requester) {
    const auto entry =
        std::make_shared<JoinRequestMessage>(JoinRequestData{requester.id, requester.name, requester.profilePicture});
    // One clock reading serves both times and the id: requester "7" at tick 500 gets
    // "join_request_7_500". An entry made at a later tick gets another id, so entries for one
    // player must be matched by requester, not by id.
    entry->CreatedAt = entry->UpdatedAt = Clock::UtcNow().Ticks();
    entry->ID = fmt::format("join_request_{}_{}", requester.id, entry->CreatedAt);
    entry->Sender = {.id = requester.id, .name = requester.name};
    return entry;
}

}  // namespace qs::social
