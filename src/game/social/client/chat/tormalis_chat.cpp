/*
 * Keeps the game's single chat connection up. The first connect builds the client, and each
 * attempt signs a new URL, starts the handshake and waits for the first status that the client
 * reports. A later loss starts a loop that calls the same connect again after growing delays. Two
 * flags tie this together: _isConnecting marks an attempt that is waiting for its status, and
 * _isAttemptingReconnection a running loop, and while either is set a loss starts no further loop.
 */
#include "game/social/client/chat/tormalis_chat.h"

#include <algorithm>

#include "engine/net/url.h"
#include "game/social/client/chat/jwt_helper.h"
#include "game/social/client/player/social.h"
#include "game/social/client/request/detached.h"
#include "game/social/client/request/social_const.h"
#include "game/social/client/request/social_exception.h"
#include "services/publisher/identity.h"
#include "services/publisher/tagged_log.h"

namespace qs::social {
namespace {

constexpr TaggedLog ChatLog{"TormalisChat"};
constexpr float ConnectSeconds = 15;
constexpr int MaxReconnectionAttempts = 5;
constexpr int ReconnectionMaxDelayMs = 30000;
constexpr int MillisecondsPerSecond = 1000;

/// The local player's id, which must be fit to travel in a header.
std::string RequireSocialId() {
    const Player player = Social::Instance().GetPlayer();
    if (!player.HasSocialId()) {
        ChatLog.Warning("ConnectAsync: Player social ID is empty.");
        throw ConnectionException("Player social ID is empty for ConnectAsync.");
    }
    // A line break in a header value would end that header early and let the rest pass as another
    // one. The check dereferences socialId, so it has to follow the test for a missing id.
    if (player.socialId->find_first_of("\r\n") != std::string::npos) {
        throw ConnectionException("Player social ID holds a line break.");
    }
    return *player.socialId;
}

std::string ChatUrl(const std::string& socialId) {
    const Identity& identity = Slot<Identity>();
    const std::string token =
        JwtHelper::GenerateJwtToken(identity.userId, Slot<Settings>().gameId, identity.gameSecret);
    // The social id is percent-encoded because a character such as '&' in it would otherwise start
    // a new query parameter.
    return fmt::format("{}/ws/tz?social_id={}&token={}", SocialConst::ChatEp(), PercentEncode(socialId), token);
}

}  // namespace

TormalisChat& TormalisChat::Instance() { return Slot<TormalisChat>(); }

WebSocketState TormalisChat::ConnectionState() const {
    // Reads as Closed before the first connect, so IsOpen and the log lines can ask at any time.
    return _chatClientInstance ? _chatClientInstance->ConnectionState() : WebSocketState::Closed;
}

TaskOf<bool> TormalisChat::ConnectAsync() { co_return co_await Detached(Connect()); }

void TormalisChat::Initialize() {
    ChatLog.Info("Initialize called");
    ChatLog.Info("Creating WebSocket client instance...");
    auto transport = std::make_unique<PlatformWebSocketClient>();
    transport->OnError.Add(this,
                           [](const std::string& error) { ChatLog.Warning("Native WebSocket error: {}", error); });

    ChatLog.Info("Creating ChatClient instance...");
    // The move hands over ownership but leaves the transport object where it is, so the listener
    // added above stays attached.
    _chatClientInstance = std::make_unique<ChatClient>(std::move(transport));
    _chatClientInstance->ConnectionStatusChanged.Add(this, &TormalisChat::HandleChatClientConnectionStatusChanged);
    _chatClientInstance->ErrorOccurred.Add(this, &TormalisChat::HandleChatClientError);
    ChatLog.Info("Initialized successfully");
}

TaskOf<bool> TormalisChat::Connect() {
    ChatLog.Info("ConnectAsync called");
    if (!IsInitialized()) {
        ChatLog.Info("ConnectAsync: Not initialized, initializing now");
        Initialize();
    }
    if (_isConnecting || IsOpen()) {
        ChatLog.Info("ConnectAsync: {}", _isConnecting ? "Connection already in progress." : "Already connected.");
        // A caller that comes during another attempt gets false at once and does not share that
        // attempt's outcome; true means already open.
        co_return !_isConnecting;
    }

    std::string socialId;
    try {
        socialId = RequireSocialId();
    } catch (const ConnectionException& error) {
        ChatLog.Warning("ConnectAsync: Pre-connection error: {}", error.what());
        co_return false;
    }
    // Built anew for each attempt, so a reconnection carries a token issued at the current time.
    const std::string url = ChatUrl(socialId);
    ChatLog.Info("Connecting to WebSocket: {}", WithoutToken(url));
    co_return co_await ConnectInternalAsync(url, socialId);
}

/// Waits for the first change of status. A time-out gives up the wait, not the handshake, which may still complete.
TaskOf<bool> TormalisChat::ConnectInternalAsync(std::string url, std::string authToken) {
    std::optional<ConnectionStatusEventArgs> status;
    // The callback refers to locals of this coroutine, so it is registered under a local owner and
    // not under the chat object, which outlives them.
    Object listener;
    _chatClientInstance->ConnectionStatusChanged.Add(listener, [&](const ConnectionStatusEventArgs& change) {
        if (status) return;
        status = change;
        // Here rather than after the wait: a loss in this very frame must start the reconnection.
        _isConnecting = false;
    });
    // Set before the start: a status that arrived during StartTask would clear the flag, and
    // setting it afterwards would leave it true for good and block later connects.
    _isConnecting = true;
    StartTask(this, _chatClientInstance->ConnectAsync(url, authToken));

    if (!co_await WithinSeconds(ConnectSeconds, [&] { return status.has_value(); })) {
        _isConnecting = false;
        ChatLog.Warning("ConnectAsync: Connection attempt timed out.");
        co_return false;
    }
    if (!status->IsConnected) {
        ChatLog.Warning("ConnectInternalAsync: WebSocket connection failed. Reason from ChatClient: {}",
                        status->Reason);
        co_return false;
    }
    ChatLog.Info("ConnectInternalAsync: Connection reported as successful by ChatClient.");
    // The status was recorded when the event fired, and the connection may have dropped before
    // this coroutine resumed, so the present state decides the result.
    if (IsOpen()) {
        ChatLog.Info("ConnectAsync: Connection successful.");
    } else {
        ChatLog.Warning("ConnectAsync: ConnectInternalAsync completed but state is {}.", StateName(ConnectionState()));
    }
    co_return IsOpen();
}

void TormalisChat::HandleChatClientConnectionStatusChanged(const ConnectionStatusEventArgs& status) {
    ChatLog.Info(
        "HandleChatClientConnectionStatusChanged: IsConnected={}, Reason='{}'. Current State: {}, ExplicitDisconnect: "
        "false",
        status.IsConnected, status.Reason, StateName(ConnectionState()));
    // Listeners run before the flags below change, so during a successful reconnection
    // IsAttemptingReconnection still yields true to them.
    OnConnectionStatusChanged.Invoke(status.IsConnected);

    if (status.IsConnected) {
        _isAttemptingReconnection = false;
        // Ends a loop that is still waiting out its delay, as when a handshake completes after its
        // attempt had timed out.
        _reconnectionCts.Cancel();
        ChatLog.Info("Connection established. Reconnection process reset.");
    } else if (_isConnecting || _isAttemptingReconnection) {
        ChatLog.Info("Skipping reconnection. Initialized=true, Connecting={}, AttemptingRec={}, ExplicitDisc=false",
                     _isConnecting, _isAttemptingReconnection);
    } else {
        ChatLog.Info("Connection lost. Initiating reconnection process due to ChatClient status change.");
        _isAttemptingReconnection = true;
        // A successful connect cancels the source, so each loop gets a new one; with a cancelled
        // token TryReconnect would stop at its first check.
        _reconnectionCts = {};
        StartTask(this, StartReconnectionLoopAsync(_reconnectionCts.Token()));
    }
}

void TormalisChat::HandleChatClientError(const ErrorEventArgs& error) {
    ChatLog.Warning("ChatClient Error: {} - {}. Current State: {}", error.Title, error.Message,
                    StateName(ConnectionState()));
}

Task TormalisChat::StartReconnectionLoopAsync(CancellationToken token) {
    ChatLog.Info("Starting Reconnection Loop.");
    bool over = false;
    for (int attempt = 1; attempt <= MaxReconnectionAttempts && !over; ++attempt) {
        // True covers more than success: the loop also ends when it is cancelled or another
        // connect is under way.
        over = co_await TryReconnect(attempt, token);
    }
    // Once the token is cancelled the flag may be a later loop's.
    if (token.IsCancellationRequested()) co_return;
    _isAttemptingReconnection = false;
    if (!over) ChatLog.Warning("Max reconnection attempts reached. Stopping reconnection process.");
}

TaskOf<bool> TormalisChat::TryReconnect(int attempt, CancellationToken token) {
    if (IsOpen() || _isConnecting || token.IsCancellationRequested()) {
        ChatLog.Info("Reconnection loop stopping: Open={}, ExplicitDisconnect=false, IsConnecting={}", IsOpen(),
                     _isConnecting);
        co_return true;
    }
    // Doubles per attempt up to the cap: 2000, 4000, 8000 and 16000 ms, then 32000 cut to 30000,
    // which makes 60 seconds of waiting over five attempts.
    const int delayMs = std::min(MillisecondsPerSecond << attempt, ReconnectionMaxDelayMs);
    ChatLog.Info("Reconnection attempt {}/{}. Waiting {}ms.", attempt, MaxReconnectionAttempts, delayMs);
    try {
        co_await Seconds(static_cast<float>(delayMs) / MillisecondsPerSecond, token);
    } catch (const Cancelled&) {
        ChatLog.Info("Reconnection delay task was cancelled.");
        co_return true;
    }
    // Checked again because the game may have connected by itself during the delay.
    if (IsOpen() || _isConnecting) {
        ChatLog.Info(
            "Reconnection loop stopping after delay: Cancelled=false, Open={}, ExplicitDisconnect=false, "
            "IsConnecting={}",
            IsOpen(), _isConnecting);
        co_return true;
    }

    ChatLog.Info("Reconnection Loop: Attempting ConnectAsync (attempt {}).", attempt);
    if (co_await Connect()) {
        ChatLog.Info("Reconnection Loop: ConnectAsync reported success.");
        co_return true;
    }
    ChatLog.Info("Reconnection Loop: ConnectAsync attempt {} failed.", attempt);
    co_return false;
}

}  // namespace qs::social
