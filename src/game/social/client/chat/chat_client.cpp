/*
 * Runs the chat over a WebSocket, wrapping outgoing messages in envelopes and turning incoming
 * ones into typed events. A message sent while the socket is not open waits in a queue, which
 * Drain works through once HandleOpen starts it. Incoming text goes from HandleMessage, which
 * checks and parses it, to Dispatch, which picks the event by type. The two directions meet in
 * Transmit, which can wait for the acknowledgement event that HandleAcknowledgement raises.
 */
#include "game/social/client/chat/chat_client.h"

#include <fmt/format.h>

#include "engine/async/wait.h"
#include "engine/base/time.h"
#include "engine/net/crypto.h"
#include "services/publisher/tagged_log.h"

namespace qs::social {
namespace {

constexpr TaggedLog ClientLog{"ChatClient"};
constexpr float AcknowledgementSeconds = 10;
// Spaces queued messages out to at most about 20 a second.
constexpr float DrainPauseSeconds = 0.05f;
// Past this length a warning is logged; nothing is dropped.
constexpr std::size_t LargeQueue = 50;
constexpr std::size_t LoggedBytes = 10;
constexpr std::size_t LoggedGarbageLength = 50;
constexpr std::size_t LoggedMessageLength = 200;

void RequireArgument(bool given, const char* name) {
    if (!given) throw std::invalid_argument(fmt::format("Missing argument: {}", name));
}

// The dots count towards the length: a limit of 50 keeps 47 characters. The length must be at
// least 3, or the subtraction wraps round.
std::string Shortened(const std::string& text, std::size_t length) {
    constexpr std::string_view Ellipsis = "...";
    return text.size() > length ? text.substr(0, length - Ellipsis.size()).append(Ellipsis) : text;
}

/// Why an envelope is of no use, or null.
const char* FaultOf(const IncomingMessageWrapper& message) {
    if (message.Type.empty()) return "Received message with missing type";
    if (message.Channel.empty()) return "Received message with missing channel";
    return nullptr;
}

/// Raises an event whose arguments are the channel and the decoded payload, if there is one.
template <class Payload, class Args>
void Raise(const Event<Args>& event, const std::string& channel, const Json& payload) {
    // A payload of the wrong shape throws JsonError, which Dispatch catches.
    if (!payload.IsNull()) event.Invoke({channel, FromJson<Payload>(payload)});
}

}  // namespace

TaskOf<bool> WithinSeconds(float seconds, std::function<bool()> condition, CancellationToken token) {
    const double due = Time::Now() + seconds;
    co_await Until([&] { return condition() || Time::Now() >= due; }, token);
    // Asked once more after the wait, so a condition met just as the time runs out still counts.
    co_return condition();
}

ChatClient::ChatClient(std::unique_ptr<IWebSocketClient> webSocketClient)
    : _webSocketClient(std::move(webSocketClient)) {
    // Checks the member, since the parameter has been moved from.
    RequireArgument(_webSocketClient != nullptr, "webSocketClient");
    // The handlers are registered under this object, which lets Dispose remove them with
    // RemoveAll.
    _webSocketClient->OnOpen.Add(this, &ChatClient::HandleOpen);
    _webSocketClient->OnClose.Add(
        this, [this](const std::string& reason) { ConnectionStatusChanged.Invoke({false, reason}); });
    _webSocketClient->OnError.Add(this, &ChatClient::HandleError);
    _webSocketClient->OnMessage.Add(this, &ChatClient::HandleMessage);
}

Task ChatClient::ConnectAsync(std::string url, std::string authToken) {
    RequireArgument(!url.empty(), "url");
    RequireArgument(!authToken.empty(), "authToken");
    ClientLog.Info("ConnectAsync called with URL: {}", WithoutToken(url));
    if (ConnectionState() == WebSocketState::Open) co_return ClientLog.Info("Already connected.");
    try {
        // Success is not announced here: HandleOpen does that when the socket reports it.
        co_await _webSocketClient->ConnectAsync(url, {{"Authorization", "Bearer " + authToken}});
    } catch (const std::exception& error) {
        ClientLog.Warning("Connection failed: {}", error.what());
        ErrorOccurred.Invoke({"Connection Failed", error.what()});
        ConnectionStatusChanged.Invoke({false, "Connection Exception"});
        // Listeners have had their events; the rethrow tells the awaiting caller as well.
        throw;
    }
}

Task ChatClient::DisconnectAsync() {
    if (ConnectionState() == WebSocketState::Closed || ConnectionState() == WebSocketState::Closing) co_return;
    try {
        co_await _webSocketClient->CloseAsync();
    } catch (const std::exception& error) {
        // Unlike a failed connection this is not rethrown, so Dispose can start the task without
        // awaiting it.
        ClientLog.Warning("Disconnection error - {}", error.what());
        ErrorOccurred.Invoke({"Disconnection Error", error.what()});
        ConnectionStatusChanged.Invoke({false, "Disconnection Exception"});
    }
}

TaskOf<std::optional<AckPayloadWrapper>> ChatClient::SendMessageAsync(std::string channelId, std::string messageType,
                                                                      Json payload, bool waitForAck,
                                                                      CancellationToken token) {
    RequireArgument(!channelId.empty(), "channelId");
    RequireArgument(!messageType.empty(), "messageType");
    RequireArgument(!payload.IsNull(), "payload");
    Outgoing message{std::move(channelId), std::move(messageType), std::move(payload)};
    // An empty result means either sent without waiting or merely queued. A queued message loses
    // its waitForAck and token, as Drain sends it without waiting for an acknowledgement.
    if (ConnectionState() == WebSocketState::Open) co_return co_await Transmit(std::move(message), waitForAck, token);
    Enqueue(std::move(message));
    co_return std::nullopt;
}

void ChatClient::ProcessPendingMessages() {
    // One drain at a time is enough, since it runs until the queue is empty and so picks up
    // messages added meanwhile.
    if (!drain_.IsRunning()) drain_ = StartTask(this, Drain());
}

void ChatClient::Dispose() {
    // The handlers go first, so that the closing below no longer reaches them. Messages still
    // queued are discarded.
    _webSocketClient->OnOpen.RemoveAll(this);
    _webSocketClient->OnClose.RemoveAll(this);
    _webSocketClient->OnError.RemoveAll(this);
    _webSocketClient->OnMessage.RemoveAll(this);
    StartTask(this, DisconnectAsync());
    _pendingMessages.clear();
}

void ChatClient::Enqueue(Outgoing message) {
    ClientLog.Info("WebSocket not open, message queued: {} to {}", message.messageType, message.channelId);
    _pendingMessages.push_back(std::move(message));
    if (_pendingMessages.size() > LargeQueue) {
        ClientLog.Warning("Pending messages queue is large: {} messages", _pendingMessages.size());
    }
    // While the socket is still connecting or closing, the message is queued without an error
    // event.
    if (ConnectionState() == WebSocketState::Closed) {
        ErrorOccurred.Invoke(
            {"Send Error", "Not connected to the server. Message queued for delivery after reconnection."});
    }
}

TaskOf<std::optional<AckPayloadWrapper>> ChatClient::Transmit(Outgoing message, bool waitForAck,
                                                              CancellationToken token) {
    // Made anew for each attempt, so an acknowledgement of an earlier attempt does not match a
    // message sent again.
    const std::string id = NewUuid();
    if (!waitForAck) {
        co_await WriteEnvelope(id, message);
        co_return std::nullopt;
    }

    std::optional<AckPayloadWrapper> ack;
    Object matcher;
    // Subscribed before the write, or a quick reply could be missed. The handler refers to locals
    // of this coroutine, so its subscription hangs on the local matcher.
    MessageAcknowledged.Add(matcher, [&](const MessageAcknowledgedEventArgs& args) {
        ClientLog.Info("Received ack for channel {}, client message ID: {}, message ID: {}", args.ChannelId,
                       args.AckInfo.SourceEventId, id);
        // Other sends may be waiting on the same event, so both channel and ID must match; the
        // first match is kept.
        if (!ack && args.ChannelId == message.channelId && args.AckInfo.SourceEventId == id) ack = args.AckInfo;
    });
    // Passes a copy, because the handler still compares the message's channel. A failed write
    // throws from here, before any waiting.
    co_await WriteEnvelope(id, message);
    try {
        co_await WithinSeconds(AcknowledgementSeconds, [&] { return ack.has_value(); }, token);
    } catch (const Cancelled& error) {
        // The message has been written by now, so cancelling ends only the wait and does not queue
        // it again.
        ReportSendFailure(error);
        throw;
    }
    if (!ack) {
        ClientLog.Warning("Acknowledgment timed out for message ID: {}", id);
        ClientLog.Warning("Timeout waiting for acknowledgment for message ID: {}", id);
        // The server may have received the message all the same, so it is not queued again; the
        // caller decides whether to repeat it.
        throw std::runtime_error("Server acknowledgment timed out");
    }
    ClientLog.Info("Successfully received ack for message ID: {}", id);
    co_return ack;
}

/// A message that cannot be written goes back into the queue.
Task ChatClient::WriteEnvelope(std::string id, Outgoing message) {
    const Json envelope = Json::Object(
        {{"id", id}, {"type", message.messageType}, {"channel", message.channelId}, {"payload", message.payload}});
    ClientLog.Info("Sending {} to {} with ID: {}", message.messageType, message.channelId, id);
    try {
        co_await _webSocketClient->SendTextAsync(envelope.Dump());
    } catch (const std::exception& error) {
        ReportSendFailure(error);
        // It joins the back, behind whatever was queued before it: if A fails with B waiting, B
        // goes out first.
        _pendingMessages.push_back(std::move(message));
        throw;
    }
}

void ChatClient::ReportSendFailure(const std::exception& error) {
    ClientLog.Warning("Failed to send message - {}", error.what());
    ErrorOccurred.Invoke({"Send Error", error.what()});
}

Task ChatClient::Drain() {
    while (!_pendingMessages.empty()) {
        const Outgoing message = std::move(_pendingMessages.front());
        // Removed before sending, because a failed write puts the message back itself and would
        // otherwise leave it there twice.
        _pendingMessages.pop_front();
        ClientLog.Info("Sending queued message: {} to {}", message.messageType, message.channelId);
        try {
            co_await SendMessageAsync(message.channelId, message.messageType, message.payload, false);
        } catch (const std::exception& error) {
            // WriteEnvelope has already reported the failure, so it is only logged here and the
            // loop goes on.
            ClientLog.Warning("Error sending queued message: {}", error.what());
        }
        co_await Seconds(DrainPauseSeconds);
    }
}

void ChatClient::HandleOpen() {
    // Listeners hear of the connection before any queued message goes out.
    ConnectionStatusChanged.Invoke({true, ""});
    ProcessPendingMessages();
}

void ChatClient::HandleError(const std::string& error) {
    ErrorOccurred.Invoke({"WebSocket Error", error});
    // When the socket is already closed or closing, the error is raised without another status
    // change.
    if (ConnectionState() != WebSocketState::Closed && ConnectionState() != WebSocketState::Closing) {
        ConnectionStatusChanged.Invoke({false, "WebSocket Error Occurred"});
    }
}

void ChatClient::HandleMessage(const std::string& text) {
    if (text.empty()) return ClientLog.Warning("Received empty message");
    // Unsigned bytes keep values from 0x80 up at two hex digits; the minimum covers texts shorter
    // than ten bytes.
    const std::vector<unsigned char> firstBytes(text.begin(), text.begin() + std::min(LoggedBytes, text.size()));
    ClientLog.Info("Received message bytes (first 10): {:02X}", fmt::join(firstBytes, "-"));
    // A cheap test of the outer braces before parsing. Text that fails it is only logged, while
    // text that passes but does not parse also raises ErrorOccurred.
    if (!text.starts_with('{') || !text.ends_with('}')) {
        return ClientLog.Warning("Received non-JSON message: {}", Shortened(text, LoggedGarbageLength));
    }
    ClientLog.Info("Received: {}", Shortened(text, LoggedMessageLength));

    try {
        const auto message = ParseJson<IncomingMessageWrapper>(text);
        if (const char* fault = FaultOf(message)) return ClientLog.Warning("{}", fault);
        Dispatch(message);
    } catch (const JsonError& error) {
        ClientLog.Warning("JSON Deserialization Error - {}", error.what());
        ErrorOccurred.Invoke({"Message Parse Error", error.what()});
    }
}

void ChatClient::Dispatch(const IncomingMessageWrapper& message) {
    // Binds by position, so the names have to follow the order of the wrapper's fields.
    const auto& [type, channel, payload] = message;
    try {
        if (IsType(type, "message_created")) {
            Raise<MessageContentPayload>(MessageCreated, channel, payload);
        } else if (IsType(type, "message_updated")) {
            Raise<MessageContentPayload>(MessageUpdated, channel, payload);
        } else if (IsType(type, "message_deleted")) {
            Raise<DeletedMessagePayload>(MessageDeleted, channel, payload);
        } else if (IsType(type, "acked")) {
            // Handled apart from the others because an acknowledgement may carry history.
            if (!payload.IsNull()) HandleAcknowledgement(channel, FromJson<AckPayloadWrapper>(payload));
        } else if (IsType(type, "denied")) {
            Raise<DeniedPayload>(RequestDenied, channel, payload);
        } else {
            ClientLog.Info("Received unhandled message type: {}", type);
        }
    } catch (const JsonError& error) {
        // A bad payload spoils only its own message: it is logged and raises no error event.
        ClientLog.Warning("Error processing message of type {}: {}", type, error.what());
    }
}

void ChatClient::HandleAcknowledgement(const std::string& channel, const AckPayloadWrapper& ack) {
    // History comes wrapped as an acknowledgement. It goes to its own event, so it never ends a
    // wait in Transmit.
    if (IsType(ack.PayloadType, "history_delivered")) {
        Raise<HistoryDeliveredPayload>(HistoryReceived, channel, ack.Payload);
    } else {
        MessageAcknowledged.Invoke({channel, ack});
    }
}

}  // namespace qs::social
