/*
 * Wraps the engine's WebSocket in a four-state connection that reports through events and
 * awaitable tasks. Connecting and closing set _state, start the operation and wait until a socket
 * callback moves _state on; sending waits for its own callback instead. Each connect makes a new
 * socket, and a finished close destroys it. _state belongs to this wrapper and can differ from the
 * socket's own state, which is what sending checks.
 */
#include "game/social/client/chat/web_socket_client.h"

#include <array>

#include "engine/async/completion_source.h"
#include "services/publisher/tagged_log.h"

namespace qs::social {
namespace {

constexpr TaggedLog SocketLog{"PlatformWebSocketClient"};
// A final frame (0x80) with the WebSocket opcode for ping (0x9).
constexpr char PingFrameByte = '\x89';

std::string_view SocketStateName(const WebSocket* socket) {
    // Indexed by the enum's value, so the order must match WebSocket::State.
    constexpr std::array Names{"None", "Connecting", "Open", "CloseSent", "Closed"};
    return socket ? Names[static_cast<std::size_t>(socket->GetState())] : "null";
}

std::string CloseStatusName(int status) {
    switch (status) {
        case 1000: return "NormalClosure";
        case 1001: return "EndpointUnavailable";
        case 1002: return "ProtocolError";
        case 1003: return "InvalidMessageType";
        case 1007: return "InvalidPayloadData";
        case 1008: return "PolicyViolation";
        case 1009: return "MessageTooBig";
        case 1011: return "InternalServerError";
        default: return std::to_string(status);
    }
}

}  // namespace

std::string_view StateName(WebSocketState state) {
    constexpr std::array Names{"Connecting", "Open", "Closing", "Closed"};
    return Names[static_cast<std::size_t>(state)];
}

std::string WithoutToken(std::string url) {
    for (const std::string_view parameter : {"?token=", "&token="}) {
        const std::size_t found = url.find(parameter);
        if (found == std::string::npos) continue;
        const std::size_t value = found + parameter.size();
        // Cuts the value but keeps the key: "?social_id=7&token=abc&v=1" becomes
        // "?social_id=7&token=&v=1". When no '&' follows, the count is larger than what is left
        // and erase stops at the end of the string.
        url.erase(value, url.find('&', value) - value);
    }
    return url;
}

Task PlatformWebSocketClient::ConnectAsync(std::string url, HttpHeaders headers) {
    SocketLog.Info("ConnectAsync called with URL: {}", WithoutToken(url));
    // A call during a handshake returns at once without waiting for it, so callers must look at
    // the state or the events for the outcome.
    if (_state == WebSocketState::Open || _state == WebSocketState::Connecting) co_return;

    _state = WebSocketState::Connecting;
    _webSocket = std::make_unique<WebSocket>();
    _webSocket->OnMessage.Add(this, &PlatformWebSocketClient::HandleMessage);
    _webSocket->OnEnded.Add(this, &PlatformWebSocketClient::HandleEnded);
    _webSocket->Connect(url, std::move(headers), {this, &PlatformWebSocketClient::HandleConnected});
    // Returns on failure as well as success and throws for neither; a close during the handshake
    // also ends this wait.
    co_await Leaving(WebSocketState::Connecting);
}

Task PlatformWebSocketClient::CloseAsync() {
    if (_state == WebSocketState::Closed || _state == WebSocketState::Closing) co_return;

    _state = WebSocketState::Closing;
    SocketLog.Info("Closing WebSocket...");
    // A socket that is not open has no connection to close in an orderly way, so it is simply
    // dropped.
    if (_webSocket->GetState() != WebSocket::State::Open) co_return FinishClosing("");
    // Owned by the socket, so that it does not end a connection that was begun meanwhile.
    _webSocket->Close(WebSocketEnd::NormalClosure, "Client closed connection",
                      {*_webSocket, [this](const std::string& error) { FinishClosing(error); }});
    co_await Leaving(WebSocketState::Closing);
}

Task PlatformWebSocketClient::SendTextAsync(std::string data) {
    if (!_webSocket || _webSocket->GetState() != WebSocket::State::Open) {
        throw std::runtime_error(fmt::format("WebSocket is not open. State: {}", SocketStateName(_webSocket.get())));
    }
    // The callback holds a copy of the source that completes the same result. On failure OnError
    // listeners hear of it before the awaiting caller gets the exception.
    const CompletionSource<> sent;
    const auto finish = [this, sent](const std::string& error) {
        if (error.empty()) return sent.SetResult();
        SocketLog.Warning("Send error: {}", error);
        OnError.Invoke("Send Error: " + error);
        sent.SetError(std::runtime_error(error));
    };
    _webSocket->SendText(std::move(data), {this, finish});
    co_await sent.Result();
}

void PlatformWebSocketClient::HandleConnected(const std::string& error) {
    // The state changes before the events, so listeners already see Open or Closed. A failed
    // handshake raises OnError but not OnClose.
    _state = error.empty() ? WebSocketState::Open : WebSocketState::Closed;
    if (error.empty()) return OnOpen.Invoke();
    SocketLog.Warning("Connection failed: {}", error);
    OnError.Invoke("Connection Failed: " + error);
}

void PlatformWebSocketClient::HandleMessage(const WebSocketMessage& message) {
    if (message.binary && message.data.starts_with(PingFrameByte))
        return SocketLog.Info("Received ping frame (unexpected)");
    OnMessage.Invoke(message.data);
}

void PlatformWebSocketClient::HandleEnded(const WebSocketEnd& end) {
    // Our own close stops the receiving first, so a connection that fails meanwhile merely ends the loop.
    if (_state == WebSocketState::Closing) return HandleConnectionEnd("Receive loop ended");
    std::string reason;
    if (end.error.empty()) {
        reason = end.status ? CloseStatusName(*end.status) : "Connection closed by server";
        SocketLog.Info("Received close frame: {}", end.status ? reason : "");
    } else {
        reason = "WebSocket error: " + end.error;
        SocketLog.Info("{}", reason);
    }
    HandleConnectionEnd(reason);
}

void PlatformWebSocketClient::HandleConnectionEnd(const std::string& reason) {
    // The exchange lets OnClose fire once per connection, however many ends are reported. As
    // _state is already Closed by then, a listener may begin a new connect straight away.
    if (std::exchange(_state, WebSocketState::Closed) == WebSocketState::Closed) return;
    SocketLog.Info("Handling connection close: {}", reason);
    OnClose.Invoke(reason);
}

void PlatformWebSocketClient::FinishClosing(const std::string& error) {
    if (!error.empty()) {
        SocketLog.Warning("Close error: {}", error);
        OnError.Invoke("Close Error: " + error);
    }
    // Set before the socket goes, so that an end reported during its destruction raises no
    // OnClose.
    _state = WebSocketState::Closed;
    _webSocket.reset();
    SocketLog.Info("CloseAsync finished");
}

Task PlatformWebSocketClient::Leaving(WebSocketState state) const {
    // The handle is resolved first: once this object is gone the condition is true without reading
    // _state through a dangling pointer.
    co_await Until([handle = GetHandle(), this, state] { return !Context::Resolve(handle) || _state != state; });
}

}  // namespace qs::social
