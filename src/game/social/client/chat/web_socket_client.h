#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/net/web_socket.h"

namespace qs::social {

enum class WebSocketState { Connecting, Open, Closing, Closed };

std::string_view StateName(WebSocketState state);

/// The URL without the value of its "token" parameter, as it may be logged.
std::string WithoutToken(std::string url);

/// The chat's transport. It can connect again after any end.
class IWebSocketClient : public Object {
public:
    virtual WebSocketState State() const = 0;
    /// Ignored while connecting or open. A failure is reported through `OnError`, not thrown.
    virtual Task ConnectAsync(std::string url, HttpHeaders headers) = 0;
    /// Never throws. Raises `OnClose` only should the connection fail before the close completes.
    virtual Task CloseAsync() = 0;
    /// Throws when the socket is not open or the send fails.
    virtual Task SendTextAsync(std::string data) = 0;

    Event<> OnOpen;
    /// The connection has ended by itself or by the server, for this reason: once for each connection at most.
    Event<std::string> OnClose;
    Event<std::string> OnError;
    /// One whole message.
    Event<std::string> OnMessage;
};

/// The transport over the engine's sockets, a new one for each connection.
class PlatformWebSocketClient : public IWebSocketClient {
public:
    WebSocketState State() const override { return _state; }
    Task ConnectAsync(std::string url, HttpHeaders headers) override;
    Task CloseAsync() override;
    Task SendTextAsync(std::string data) override;

private:
    void HandleConnected(const std::string& error);
    void HandleMessage(const WebSocketMessage& message);
    void HandleEnded(const WebSocketEnd& end);
    /// The one way in which a connection that was not closed from here ends.
    void HandleConnectionEnd(const std::string& reason);
    void FinishClosing(const std::string& error);
    Task Leaving(WebSocketState state) const;

    std::unique_ptr<WebSocket> _webSocket;
    WebSocketState _state = WebSocketState::Closed;
};

}  // namespace qs::social
