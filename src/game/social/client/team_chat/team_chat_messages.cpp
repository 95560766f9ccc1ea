/*
 * Keeps the manager's message list in step with the server: live events add, replace or remove
 * lines, history requests merge older ones in, and refreshes replace the pending join requests.
 * Payloads pass through `ConvertPayloadToChatMessage`, which restores the player's own help marks,
 * while join requests are fetched separately, for leaders alone. Both paths share `_messages`,
 * where lines are looked up by id. The list is changed before listeners hear of it, so a handler
 * that reads `Messages()` sees the new state.
 */
#include <algorithm>

#include "engine/base/scope_exit.h"
#include "engine/net/crypto.h"
#include "game/social/client/chat/tormalis_chat.h"
#include "game/social/client/request/detached.h"
#include "game/social/client/team/team_manager.h"
#include "game/social/client/team_chat/team_chat_manager.h"

namespace qs::social {
namespace {

constexpr float HistorySeconds = 10;

bool IsJoinRequest(const std::shared_ptr<ChatMessage>& message) {
    return message->Type == ChatMessageType::JOIN_REQUEST;
}

// Valid only after `IsJoinRequest` has said yes, as the cast is unchecked.
const std::string& RequesterOf(const std::shared_ptr<ChatMessage>& message) {
    return static_cast<const JoinRequestMessage&>(*message).RequestingSocialId;
}

template <class Message>
void RaiseIfKind(const Event<Message>& event, const ChatMessage& message) {
    if (const auto* typed = dynamic_cast<const Message*>(&message)) event.Invoke(*typed);
}

}  // namespace

void TeamChatManager::HandleMessageCreated(const MessageCreatedEventArgs& args) {
    if (args.ChannelId != _channelId) return;
    // Listeners run below and may drop the last outside reference to this manager, which is still
    // used after they return.
    const auto keepAlive = shared_from_this();

    // Three kinds are signals about the team rather than lines of the chat.
    const std::string& type = args.Message.PayloadType;
    if (IsType(type, "kick")) {
        OnPlayerKicked.Invoke();
        return TeamService::TriggerTeamLeft();
    }
    // The signal's own content is not used: the pending requests are fetched again, and the
    // refresh announces the new ones.
    if (IsType(type, "join_request")) return RefreshJoinRequests();
    if (IsType(type, "join_accept")) return TeamService::TriggerTeamJoined();

    const auto message = ConvertPayloadToChatMessage(args.Message);
    // A second delivery with a known id is neither added nor announced.
    if (!message || Find(message->ID) != _messages.end()) return;
    _messages.push_back(message);
    Sort();
    OnNewMessage.Invoke(*message);
    RaiseTypedEvent(*message);
    if (message->Type == ChatMessageType::JOIN_REJECT) RefreshJoinRequests();
}

void TeamChatManager::HandleMessageUpdated(const MessageUpdatedEventArgs& args) {
    if (args.ChannelId != _channelId) return;
    const auto keepAlive = shared_from_this();
    ChannelLog().Info("Message updated: {}", args.Message.Id);
    const auto message = ConvertPayloadToChatMessage(args.Message);
    if (!message) return;

    // An update may concern a line that is not in the list, for instance one older than the loaded
    // history; it is then added rather than dropped.
    if (const auto entry = Find(message->ID); entry != _messages.end()) {
        *entry = message;
    } else {
        _messages.push_back(message);
        std::ranges::stable_sort(_messages, {}, &ChatMessage::ID);
    }
    OnMessageUpdate.Invoke(*message);
    RaiseTypedEvent(*message);
}

void TeamChatManager::HandleMessageDeleted(const MessageDeletedEventArgs& args) {
    if (args.ChannelId != _channelId) return;
    ChannelLog().Info("Message deleted: {}", args.DeletionInfo.Id);
    const auto entry = Find(args.DeletionInfo.Id);
    if (entry == _messages.end()) return;
    // Copies the pointer first, since erasing invalidates the iterator and may release the list's
    // reference, while listeners still need the message.
    const auto message = *entry;
    _messages.erase(entry);
    OnMessageDelete.Invoke(*message);
}

// A rebuilt help message has forgotten that the player helped, so the mark is put back from
// `_helpedMessageIds`. Without this, an update that replaces the line would lose it.
std::shared_ptr<ChatMessage> TeamChatManager::ConvertPayloadToChatMessage(const MessageContentPayload& payload) const {
    const auto message = ToChatMessage(payload);
    const auto help = std::dynamic_pointer_cast<HelpMessage>(message);
    if (help && _helpedMessageIds.contains(help->ID)) help->Help();
    return message;
}

ChatMessages::iterator TeamChatManager::Find(const std::string& id) {
    return std::ranges::find(_messages, id, &ChatMessage::ID);
}

// False sorts before true, so ordinary lines come first and join requests last, each group by id.
// The ids "b", "join_request_7_500" (a request) and "a" end up as "a", "b", "join_request_7_500".
// Ids compare as text, so "10" comes before "9".
void TeamChatManager::Sort() {
    std::ranges::stable_sort(_messages, {}, [](const auto& message) {
        return std::pair<bool, std::string_view>(IsJoinRequest(message), message->ID);
    });
}

void TeamChatManager::RaiseTypedEvent(const ChatMessage& message) const {
    RaiseIfKind(OnTextMessageReceived, message);
    RaiseIfKind(OnHelpMessageReceived, message);
    RaiseIfKind(OnRewardMessageReceived, message);
    RaiseIfKind(OnJoinRequestMessageReceived, message);
    RaiseIfKind(OnJoinAcceptMessageReceived, message);
    RaiseIfKind(OnJoinRejectMessageReceived, message);
}

// An empty result has several causes: nothing to load, no connection, another load still running,
// or a failure reported through `OnError`. Only cancellation, which includes a timeout, is thrown.
TaskOf<ChatMessages> TeamChatManager::GetHistoryAsync(int limit, NullableText fromMessageId, CancellationToken token) {
    const auto keepAlive = shared_from_this();
    if (!CheckAvailable() || _isLoadingHistory) co_return {};
    _isLoadingHistory = true;
    const ScopeExit done([this] { _isLoadingHistory = false; });

    Json request = Json::Object();
    if (fromMessageId) request.Set("from_message_id", *fromMessageId);
    request.Set("limit", limit);
    request.Set("request_id", NewUuid());
    try {
        const ChatMessages history = co_await LoadHistory(request, token);
        // Lines already listed are skipped here, yet the caller still receives them in the
        // returned history.
        for (const auto& message : history) {
            if (Find(message->ID) == _messages.end()) _messages.push_back(message);
        }
        Sort();
        co_return history;
    } catch (const Cancelled& error) {
        ManagerLog.Info("History request timed out");
        ManagerLog.Info("History request canceled: {}", error.what());
        throw;
    } catch (const std::exception& error) {
        OnError.Invoke("History Error", fmt::format("Failed to get message history: {}", error.what()));
        co_return {};
    }
}

/// Any delivery for the channel answers the request.
TaskOf<ChatMessages> TeamChatManager::LoadHistory(Json request, CancellationToken token) {
    const Ref<ChatClient> client = TormalisChat::Instance().Client();
    std::vector<MessageContentPayload> payloads;
    bool delivered = false;
    // Declared after the two locals that the handler captures by reference, so it is destroyed
    // before them.
    Object listener;
    // Subscribes before the request is sent, so that a quick answer is not missed.
    client->HistoryReceived.Add(listener, [&](const HistoryReceivedEventArgs& args) {
        if (args.ChannelId != _channelId) return;
        payloads.insert(payloads.end(), args.History.Messages.begin(), args.History.Messages.end());
        delivered = true;
    });

    auto joinRequests = Detached(GetJoinRequestsInParallel(_teamId, _socialId));
    co_await client->SendMessageAsync(_channelId, "history_requested", request, false);
    // Running out of time is reported as `Cancelled`, so the caller handles both cases alike.
    if (!co_await WithinSeconds(HistorySeconds, [&] { return delivered; }, token)) throw Cancelled();
    const ChatMessages pending = co_await joinRequests;

    ChatMessages history;
    for (const MessageContentPayload& payload : payloads) {
        const auto message = ConvertPayloadToChatMessage(payload);
        // Join requests in the history may have been answered long ago, so they are dropped; the
        // freshly fetched pending ones take their place.
        if (message && !IsJoinRequest(message)) history.push_back(message);
    }
    history.insert(history.end(), pending.begin(), pending.end());
    co_return history;
}

/// Only leaders and co-leaders see join requests.
TaskOf<bool> TeamChatManager::LeadsTeam(std::string teamId, std::string socialId) {
    const std::vector<TeamMember> members = (co_await TeamManager::GetTeam(teamId))->GetTeamMembers();
    const auto self = std::ranges::find(members, socialId, &TeamMember::id);
    // The empty id is ruled out because the constructor uses it for a player without a social id.
    // The comparison admits co-leaders and every role ranked above them.
    co_return !socialId.empty() && self != members.end() && self->role >= TeamMemberRole::COLEADER;
}

// Static and given its strings by value, so it does not depend on the manager staying alive.
// Anyone but a leader gets an empty list, and the requests are not even asked for.
TaskOf<ChatMessages> TeamChatManager::GetJoinRequestsInParallel(std::string teamId, std::string socialId) {
    ChatMessages entries;
    if (!co_await LeadsTeam(teamId, socialId)) co_return entries;
    for (const TeamMember& requester : co_await Team::GetJoinRequestsAsync())
        entries.push_back(MakeJoinRequestEntry(requester));
    co_return entries;
}

void TeamChatManager::RefreshJoinRequests() { StartTask(this, RefreshJoinRequestsAsync()); }

Task TeamChatManager::RefreshJoinRequestsAsync() {
    const auto keepAlive = shared_from_this();
    if (!co_await LeadsTeam(_teamId, _socialId)) co_return;
    const std::vector<TeamMember> requesters = co_await Team::GetJoinRequestsAsync();

    // The entries are replaced in one step, so that overlapping refreshes neither double nor re-announce one.
    std::set<std::string> known;
    // Collected before the erase and keyed by requester, because a rebuilt entry gets a new id.
    // With A and B listed and B and C fetched, A disappears, B is replaced silently and C alone is
    // announced.
    for (const auto& message : _messages) {
        if (IsJoinRequest(message)) known.insert(RequesterOf(message));
    }
    // There is no suspension from here to the final sort, so another refresh cannot resume halfway
    // through the replacement.
    std::erase_if(_messages, IsJoinRequest);
    for (const TeamMember& requester : requesters) {
        const auto entry = MakeJoinRequestEntry(requester);
        _messages.push_back(entry);
        if (known.contains(requester.id)) continue;
        OnNewMessage.Invoke(*entry);
        OnJoinRequestMessageReceived.Invoke(*entry);
    }
    Sort();
}

}  // namespace qs::social
