#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/social/client/chat/chat_client.h"

namespace qs::social {

/// The one chat connection of a launch. After a loss it tries again, with growing waits, five times.
class TormalisChat : public Object {
public:
    static TormalisChat& Instance();

    /// None before the first connect.
    Ref<ChatClient> Client() const { return _chatClientInstance.get(); }
    WebSocketState ConnectionState() const;
    bool IsOpen() const { return ConnectionState() == WebSocketState::Open; }
    bool IsInitialized() const { return _chatClientInstance != nullptr; }
    /// For tests; nothing in the game asks.
    bool IsAttemptingReconnection() const { return _isAttemptingReconnection; }

    /// Yields whether the connection came up, and never throws. A failed handshake takes the whole time-out.
    TaskOf<bool> ConnectAsync();

    Event<bool> OnConnectionStatusChanged;

private:
    void Initialize();
    TaskOf<bool> Connect();
    TaskOf<bool> ConnectInternalAsync(std::string url, std::string authToken);
    void HandleChatClientConnectionStatusChanged(const ConnectionStatusEventArgs& status);
    void HandleChatClientError(const ErrorEventArgs& error);
    Task StartReconnectionLoopAsync(CancellationToken token);
    /// Yields whether the loop is over.
    TaskOf<bool> TryReconnect(int attempt, CancellationToken token);

    std::unique_ptr<ChatClient> _chatClientInstance;
    bool _isConnecting = false;
    bool _isAttemptingReconnection = false;
    CancellationSource _reconnectionCts;
};

}  // namespace qs::social
