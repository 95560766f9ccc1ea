/*
 * Holds the plain data that the chat server's JSON is read into, and the event arguments that
 * carry it onward. An IncomingMessageWrapper is the outer envelope: its Type tells what its raw
 * Payload holds, and the channel events pair such a payload with the channel it came from. The
 * structs read from JSON declare their naming rule and list their members through Boost.Describe,
 * while the event structs do neither.
 */
#pragma once

#include <algorithm>
#include <string_view>

#include "game/social/client/request/wire.h"

// What the chat server sends, and the events that the chat client makes of it.
namespace qs::social {

struct IncomingMessageWrapper {
    static constexpr bool SnakeCaseJson = true;

    std::string Type;
    std::string Channel;
    // Kept as raw Json because its shape depends on Type, which has to be read first.
    Json Payload;
};
// Boost.Describe knows just the members named here, so one added to the struct but not to this
// list goes unnoticed by code that walks the description.
BOOST_DESCRIBE_STRUCT(IncomingMessageWrapper, (), (Type, Channel, Payload))

struct HelpRequestData {
    static constexpr bool SnakeCaseJson = true;

    int Requested = 0;
    int Received = 0;
    std::vector<std::string> Senders;
};
BOOST_DESCRIBE_STRUCT(HelpRequestData, (), (Requested, Received, Senders))

struct RewardData {
    static constexpr bool SnakeCaseJson = true;

    std::string RewardId;
    int MaxReceiver = 0;
    std::vector<std::string> Receivers;
};
BOOST_DESCRIBE_STRUCT(RewardData, (), (RewardId, MaxReceiver, Receivers))

struct JoinRequestData {
    static constexpr bool SnakeCaseJson = true;

    std::string SocialId;
    std::string PlayerName;
    std::string ProfilePicture;
};
BOOST_DESCRIBE_STRUCT(JoinRequestData, (), (SocialId, PlayerName, ProfilePicture))

/// Who accepted, rejected or kicked whom.
struct MemberActionData {
    static constexpr bool SnakeCaseJson = true;

    std::string SocialId;
    std::string PlayerName;
    std::string ProfilePicture;
    // The Target fields describe the member acted upon and the plain ones the member who acted: in
    // a kick, TargetSocialId is the one who was kicked.
    std::string TargetSocialId;
    std::string TargetPlayerName;
    std::string TargetProfilePicture;
};
BOOST_DESCRIBE_STRUCT(MemberActionData, (),
                      (SocialId, PlayerName, ProfilePicture, TargetSocialId, TargetPlayerName, TargetProfilePicture))

using JoinAcceptData = MemberActionData;
using JoinRejectData = MemberActionData;
using KickData = MemberActionData;

/// Only the part that the payload type names is expected.
struct MessagePayload {
    static constexpr bool SnakeCaseJson = true;

    NullableText TextMessage;
    std::optional<HelpRequestData> HelpRequest;
    std::optional<RewardData> Reward;
    std::optional<JoinRequestData> JoinRequest;
    // This and the next two are one C++ type under three aliases, so only the field that is
    // filled, or the payload type beside it, tells an acceptance from a rejection or a kick.
    std::optional<JoinAcceptData> JoinAccept;
    std::optional<JoinRejectData> JoinReject;
    std::optional<KickData> Kick;
};
BOOST_DESCRIBE_STRUCT(MessagePayload, (), (TextMessage, HelpRequest, Reward, JoinRequest, JoinAccept, JoinReject, Kick))

/// The server's record of a chat message.
struct MessageContentPayload {
    static constexpr bool SnakeCaseJson = true;
    // Exceptions to the snake case rule, keyed by the exact member name: SpecificPayload travels
    // as "payload", not "specific_payload". Renaming either member means changing its entry too.
    static constexpr JsonName JsonNames[] = {{"SenderId", "sender"}, {"SpecificPayload", "payload"}};

    std::string Id;
    std::string SenderId;
    std::string SenderName;
    std::string SenderProfilePicture;
    std::string PayloadType;
    MessagePayload SpecificPayload;
    std::int64_t CreatedAt = 0;
    std::int64_t UpdatedAt = 0;
    std::int64_t Version = 0;
    // Empty is distinct from a time of 0.
    std::optional<std::int64_t> DeletedAt;
};
BOOST_DESCRIBE_STRUCT(MessageContentPayload, (),
                      (Id, SenderId, SenderName, SenderProfilePicture, PayloadType, SpecificPayload, CreatedAt,
                       UpdatedAt, Version, DeletedAt))

struct AckPayloadWrapper {
    static constexpr bool SnakeCaseJson = true;

    std::string PayloadType;
    Json Payload;
    /// The id of the envelope that is acknowledged.
    std::string SourceEventId;
};
BOOST_DESCRIBE_STRUCT(AckPayloadWrapper, (), (PayloadType, Payload, SourceEventId))

struct HistoryDeliveredPayload {
    static constexpr bool SnakeCaseJson = true;

    ReplyList<MessageContentPayload> Messages;
    bool HasMore = false;
};
BOOST_DESCRIBE_STRUCT(HistoryDeliveredPayload, (), (Messages, HasMore))

struct DeletedMessagePayload {
    static constexpr bool SnakeCaseJson = true;

    std::string Id;
};
BOOST_DESCRIBE_STRUCT(DeletedMessagePayload, (), (Id))

struct DeniedPayload {
    static constexpr bool SnakeCaseJson = true;

    std::string Reason;
    std::string SourceEventId;
};
BOOST_DESCRIBE_STRUCT(DeniedPayload, (), (Reason, SourceEventId))

struct ConnectionStatusEventArgs {
    bool IsConnected = false;
    std::string Reason;
};

struct ErrorEventArgs {
    std::string Title;
    std::string Message;
};

// The message record names no channel, so the event carries it alongside. Updates use this same
// type and thus bring a whole record, not a difference.
struct MessageCreatedEventArgs {
    std::string ChannelId;
    MessageContentPayload Message;
};

using MessageUpdatedEventArgs = MessageCreatedEventArgs;

struct MessageDeletedEventArgs {
    std::string ChannelId;
    DeletedMessagePayload DeletionInfo;
};

struct HistoryReceivedEventArgs {
    std::string ChannelId;
    HistoryDeliveredPayload History;
};

struct MessageAcknowledgedEventArgs {
    std::string ChannelId;
    AckPayloadWrapper AckInfo;
};

struct RequestDeniedEventArgs {
    std::string ChannelId;
    DeniedPayload DenialInfo;
};

/// Whether a message or payload type is the given lower-case one, in whatever case it was sent.
inline bool IsType(std::string_view received, std::string_view type) {
    // Folds ASCII letters only, so the result depends neither on the locale nor on the sign of
    // char.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(received, type, {}, lower, lower);
}

}  // namespace qs::social
