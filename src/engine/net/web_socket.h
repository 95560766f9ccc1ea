#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/net/messages.h"

namespace qs {

namespace io {
class Channel;
}

/// The client's side of one WebSocket connection. Callbacks get an error text, which is empty on success; they and the
/// events come from a later frame's poll. Destroying it drops the connection.
class WebSocket : public Object {
public:
    enum class State { None, Connecting, Open, CloseSent, Closed };

    WebSocket() = default;
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    ~WebSocket() override;

    /// Once for each socket, and with no time-out. For wss the certificate must be trusted and name the host.
    /// Plain ws reaches only this machine.
    void Connect(const std::string& url, HttpHeaders headers, Callback<std::string> done);
    /// Only while open.
    void SendText(std::string text, Callback<std::string> done);
    /// Only while open. The closing handshake goes on should the socket be destroyed meanwhile. `done` comes once the
    /// connection is over, and gets what made it fail, if anything did.
    void Close(int status, std::string reason, Callback<std::string> done);

    State GetState() const { return state_; }

    Event<WebSocketMessage> OnMessage;
    /// The connection has ended, other than by the closing handshake that `Close` began. A connection that fails
    /// during that handshake has ended too, and says so before `Close` is done.
    Event<WebSocketEnd> OnEnded;

private:
    void Require(State state) const;
    void HandleMessage(const WebSocketMessage& message);
    void HandleEnd(const WebSocketEnd& end);
    void FinishClose();

    State state_ = State::None;
    Callback<std::string> closeDone_;
    /// The closing handshake's own outcome, once it is in, and what else ended the connection meanwhile.
    std::optional<std::string> closeResult_;
    std::string closeFailure_;
    bool ownServer_ = false;
    std::shared_ptr<io::Channel> channel_;
};

}  // namespace qs
