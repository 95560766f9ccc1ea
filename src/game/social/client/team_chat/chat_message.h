/*
 * Defines one class per kind of chat line over a common base, so that a list can hold them all
 * through shared base pointers. Code that needs the details goes from the base to the concrete
 * class, either by a dynamic cast or by testing `Type` first.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/social/client/chat/chat_payloads.h"
#include "game/social/client/team/team.h"

// The game's form of a chat line.
namespace qs::social {

enum class ChatMessageType { TEXT, HELP, REWARD, JOIN_REQUEST, JOIN_ACCEPT, TEAM_UPDATES, JOIN_REJECT, KICK };

// `Type` is const and set by the concrete class, so it cannot drift from the real class, and casts
// chosen by it rely on that. It also rules out assigning one message to another: to replace a
// line, swap the pointer in the list.
struct ChatMessage {
    explicit ChatMessage(ChatMessageType type) : Type(type) {}
    virtual ~ChatMessage() = default;

    std::string ID;
    TeamMember Sender;
    const ChatMessageType Type;
    std::int64_t CreatedAt = 0;
    std::int64_t UpdatedAt = 0;
};

using ChatMessages = std::vector<std::shared_ptr<ChatMessage>>;

struct TextMessage : ChatMessage {
    explicit TextMessage(std::string text) : ChatMessage(ChatMessageType::TEXT), Text(std::move(text)) {}

    std::string Text;
};

struct HelpMessage : ChatMessage {
    explicit HelpMessage(const HelpRequestData& data)
        : ChatMessage(ChatMessageType::HELP), Max(data.Requested), Received(data.Received), Senders(data.Senders) {}
    // Sets the local flag alone; `Received` and `Senders` stay as the payload gave them.
    void Help() { IsHelpedByMe = true; }

    int Max;
    int Received;
    std::vector<std::string> Senders;
    // Not part of the payload, so a message rebuilt from one starts at false and must be marked
    // again.
    bool IsHelpedByMe = false;
};

struct RewardMessage : ChatMessage, RewardData {
    explicit RewardMessage(const RewardData& data) : ChatMessage(ChatMessageType::REWARD), RewardData(data) {}
};

struct JoinRequestMessage : ChatMessage {
    explicit JoinRequestMessage(const JoinRequestData& data)
        : ChatMessage(ChatMessageType::JOIN_REQUEST),
          RequestingSocialId(data.SocialId),
          RequestingPlayerName(data.PlayerName),
          RequestingProfilePicture(data.ProfilePicture) {}

    std::string RequestingSocialId;
    std::string RequestingPlayerName;
    std::string RequestingProfilePicture;
};

// The kinds share the same data, but each `Kind` makes a distinct type, so a dynamic cast and the
// typed events can tell an accept from a reject or a kick.
template <ChatMessageType Kind>
struct MemberActionMessage : ChatMessage, MemberActionData {
    explicit MemberActionMessage(const MemberActionData& data) : ChatMessage(Kind), MemberActionData(data) {}
};

using JoinAcceptMessage = MemberActionMessage<ChatMessageType::JOIN_ACCEPT>;
using JoinRejectMessage = MemberActionMessage<ChatMessageType::JOIN_REJECT>;
using KickMessage = MemberActionMessage<ChatMessageType::KICK>;

/// None for an unknown type, or when the part that the type names is missing.
std::shared_ptr<ChatMessage> ToChatMessage(const MessageContentPayload& payload);

/// The line by which a leader sees a pending join request. It has a local id.
std::shared_ptr<JoinRequestMessage> MakeJoinRequestEntry(const TeamMember& requester);

}  // namespace qs::social
