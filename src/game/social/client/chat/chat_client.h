#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/cancellation.h"
#include "game/social/client/chat/chat_payloads.h"
#include "game/social/client/chat/web_socket_client.h"

namespace qs::social {

/// Waits for a condition for so many seconds of game time, and yields whether it came true.
TaskOf<bool> WithinSeconds(float seconds, std::function<bool()> condition, CancellationToken token = {});

/// Speaks the chat protocol: sends envelopes, queues them while the socket is not open, and raises one event for each
/// message that comes in. It must outlive the tasks that it hands out.
class ChatClient : public Object {
public:
    explicit ChatClient(std::unique_ptr<IWebSocketClient> webSocketClient);

    WebSocketState ConnectionState() const { return _webSocketClient->State(); }
    Task ConnectAsync(std::string url, std::string authToken);
    Task DisconnectAsync();
    /// Yields none when no acknowledgement is awaited or the message was queued. Throws when the send fails or no
    /// acknowledgement comes in time; a "denied" does not end the wait.
    TaskOf<std::optional<AckPayloadWrapper>> SendMessageAsync(std::string channelId, std::string messageType,
                                                              Json payload, bool waitForAck,
                                                              CancellationToken token = {});
    /// Starts sending the queue, unless that is under way.
    void ProcessPendingMessages();
    /// Stops listening, closes the connection and empties the queue.
    void Dispose();

    Event<ConnectionStatusEventArgs> ConnectionStatusChanged;
    Event<ErrorEventArgs> ErrorOccurred;
    Event<MessageCreatedEventArgs> MessageCreated;
    Event<MessageUpdatedEventArgs> MessageUpdated;
    Event<MessageDeletedEventArgs> MessageDeleted;
    Event<HistoryReceivedEventArgs> HistoryReceived;
    Event<MessageAcknowledgedEventArgs> MessageAcknowledged;
    Event<RequestDeniedEventArgs> RequestDenied;

private:
    struct Outgoing {
        std::string channelId;
        std::string messageType;
        Json payload;
    };

    void Enqueue(Outgoing message);
    TaskOf<std::optional<AckPayloadWrapper>> Transmit(Outgoing message, bool waitForAck, CancellationToken token);
    Task WriteEnvelope(std::string id, Outgoing message);
    void ReportSendFailure(const std::exception& error);
    Task Drain();

    void HandleOpen();
    void HandleError(const std::string& error);
    void HandleMessage(const std::string& text);
    void Dispatch(const IncomingMessageWrapper& message);
    void HandleAcknowledgement(const std::string& channel, const AckPayloadWrapper& ack);

    std::unique_ptr<IWebSocketClient> _webSocketClient;
    std::deque<Outgoing> _pendingMessages;
    Routine drain_;
};

}  // namespace qs::social
