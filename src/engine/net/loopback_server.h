#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/net/messages.h"

namespace qs {

namespace io {
class Channel;
class Job;
class Visit;
}  // namespace io

/// A plain HTTP and WebSocket server on a free port of 127.0.0.1, with one request to a connection. Its events are
/// raised on the main thread. Calls for a peer that has gone do nothing.
class LoopbackServer : public Object {
public:
    /// Names one connection.
    using Peer = std::uint64_t;

    /// Throws when no socket can be had.
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() override;

    /// For tests that dial the server themselves; the game goes through `BaseUrl`.
    std::uint16_t Port() const { return port_; }
    /// "http://127.0.0.1:<port>", or the same with another scheme.
    std::string BaseUrl(std::string_view scheme = "http") const;

    /// The request waits until `Reply`, `ReplyRaw`, `AcceptWebSocket` or `Drop`, now or later.
    Event<Peer, ReceivedRequest> OnRequest;
    Event<Peer, WebSocketMessage> OnMessage;
    Event<Peer, WebSocketEnd> OnSocketEnded;

    /// A JSON reply. The status may have four digits.
    void Reply(Peer peer, int status, std::string_view body);
    /// Writes the bytes as they are, and hangs up.
    void ReplyRaw(Peer peer, std::string bytes);
    /// Hangs up without a word, on a request or on a WebSocket.
    void Drop(Peer peer);

    void AcceptWebSocket(Peer peer);
    /// A fragment size of 0 sends the message as one frame.
    void Send(Peer peer, WebSocketMessage message, std::size_t fragmentSize = 0);
    void CloseSocket(Peer peer, std::optional<int> status);

private:
    void HandleRequest(std::shared_ptr<io::Visit> visit, const ReceivedRequest& request);
    void HandleMessage(Peer peer, const WebSocketMessage& message);
    void HandleEnd(Peer peer, const WebSocketEnd& end);
    std::shared_ptr<io::Visit> TakeVisit(Peer peer);

    std::shared_ptr<io::Job> listener_;
    std::uint16_t port_ = 0;
    Peer lastPeer_ = 0;
    std::map<Peer, std::shared_ptr<io::Visit>> visits_;
    std::map<Peer, std::shared_ptr<io::Channel>> channels_;
};

}  // namespace qs
