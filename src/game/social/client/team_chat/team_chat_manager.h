#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/base/event.h"
#include "game/social/client/team_chat/chat_message.h"
#include "services/publisher/tagged_log.h"

namespace qs::social {

/// One team's chat: joins its channel, again after every reconnection, keeps its messages and sends the player's.
/// Every problem is reported through `OnError`. It lives as long as it is current, held, or has a task running.
class TeamChatManager : public Object, public std::enable_shared_from_this<TeamChatManager> {
public:
    static constexpr int DefaultHistoryLimit = 100;

    /// Connects the chat if it never was, and yields the manager of the player's team; none without a team.
    static TaskOf<std::shared_ptr<TeamChatManager>> GetCurrentTeamChatAsync();

    /// Needs the chat client to exist.
    explicit TeamChatManager(std::string teamId);

    /// Whether the channel is joined on an open connection.
    bool IsAvailable() const;
    /// By id, with the pending join requests last.
    const ChatMessages& Messages() const { return _messages; }

    Task InitializeChannelAsync();
    /// Adds older messages, and for a leader the pending join requests, to the list and yields them. Throws `Cancelled`
    /// when the server does not answer in time.
    /// This and the three senders below are for the team chat screen to come; nothing in the game calls them yet, tests
    /// do.
    TaskOf<ChatMessages> GetHistoryAsync(int limit = DefaultHistoryLimit, NullableText fromMessageId = "",
                                         CancellationToken token = {});
    void RefreshJoinRequests();

    // These wait for the acknowledgement, also when their caller has gone, and throw only when cancelled.
    Task SendTextMessageAsync(std::string text, CancellationToken token = {});
    Task RequestHelpAsync(int requested, CancellationToken token = {});
    Task SendHelpAsync(std::string targetMessageId, CancellationToken token = {});

    Event<ChatMessage> OnNewMessage;
    Event<ChatMessage> OnMessageUpdate;
    Event<ChatMessage> OnMessageDelete;
    Event<bool> OnChatAvailableStatusChanged;
    /// A title and a message.
    Event<std::string, std::string> OnError;
    Event<TextMessage> OnTextMessageReceived;
    Event<HelpMessage> OnHelpMessageReceived;
    Event<RewardMessage> OnRewardMessageReceived;
    Event<JoinRequestMessage> OnJoinRequestMessageReceived;
    Event<JoinAcceptMessage> OnJoinAcceptMessageReceived;
    Event<JoinRejectMessage> OnJoinRejectMessageReceived;
    /// Somebody, not necessarily the player, was kicked.
    Event<> OnPlayerKicked;

private:
    static constexpr TaggedLog ManagerLog{"TeamChatManager"};

    /// How a player action is sent and what is said when it fails.
    struct Action {
        std::string_view name;
        const char* messageType;
        const char* noAcknowledgementText;
        const char* failureText;
    };

    // The channel.
    static TaskOf<std::shared_ptr<TeamChatManager>> Acquire();
    /// A new manager whose channel join has been tried; throws when it cannot be made.
    static TaskOf<std::shared_ptr<TeamChatManager>> GetTeamChatAsync(std::string teamId);
    Task JoinChannel();
    void SetInitialized(bool initialized);
    bool CheckAvailable() const;
    void HandleTormalisChatConnectionStatus(bool isConnected);
    TaggedLog ChannelLog() const { return {_channelId}; }

    // The message list.
    void HandleMessageCreated(const MessageCreatedEventArgs& args);
    void HandleMessageUpdated(const MessageUpdatedEventArgs& args);
    void HandleMessageDeleted(const MessageDeletedEventArgs& args);
    std::shared_ptr<ChatMessage> ConvertPayloadToChatMessage(const MessageContentPayload& payload) const;
    ChatMessages::iterator Find(const std::string& id);
    void Sort();
    void RaiseTypedEvent(const ChatMessage& message) const;
    TaskOf<ChatMessages> LoadHistory(Json request, CancellationToken token);
    static TaskOf<bool> LeadsTeam(std::string teamId, std::string socialId);
    static TaskOf<ChatMessages> GetJoinRequestsInParallel(std::string teamId, std::string socialId);
    Task RefreshJoinRequestsAsync();

    // Sending. Both yield whether the server acknowledged the action.
    TaskOf<bool> GiveHelp(std::string targetMessageId, CancellationToken token);
    TaskOf<bool> Send(Action action, Json payload, CancellationToken token);

    std::string _teamId;
    std::string _socialId;
    std::string _channelId;
    ChatMessages _messages;
    std::set<std::string> _helpedMessageIds;
    bool _isInitialized = false;
    bool _isLoadingHistory = false;
    bool _isInitializingChannel = false;
};

}  // namespace qs::social
