#include "engine/net/loopback_server.h"

#include <fmt/format.h>

#include "engine/net/dispatcher.h"

namespace qs {

LoopbackServer::LoopbackServer() {
    Dispatcher& dispatcher = Slot<Dispatcher>();
    listener_ = io::Listen(dispatcher.Worker(), [&dispatcher, self = RefTo(this)](auto visit, ReceivedRequest request) {
        dispatcher.Post([self, visit, request = std::move(request)] {
            // The server may be destroyed between the post and this call. Nobody would then answer
            // the visit, so it is aborted and the client is not left waiting.
            if (self) {
                self->HandleRequest(visit, request);
            } else {
                visit->Abort();
            }
        });
    });
    port_ = listener_->LocalPort();
    dispatcher.serverPorts.insert(port_);
}

LoopbackServer::~LoopbackServer() {
    Slot<Dispatcher>().serverPorts.erase(port_);
    // Drop removes the entry it is given, so the loop below starts from begin() each time instead
    // of iterating. Aborting a channel leaves channels_ as it is, which makes the plain loop after
    // it possible.
    listener_->Abort();
    while (!visits_.empty()) Drop(visits_.begin()->first);
    for (const auto& [peer, channel] : channels_) channel->Abort();
}

std::string LoopbackServer::BaseUrl(std::string_view scheme) const {
    return fmt::format("{}://127.0.0.1:{}", scheme, port_);
}

void LoopbackServer::Reply(Peer peer, int status, std::string_view body) {
    // The length counts bytes, so the body "{}" gives 2. The status is written as given, with
    // however many digits it has.
    ReplyRaw(peer, fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
                               "Connection: close\r\n\r\n{}",
                               status, status < HttpResult::FirstErrorStatus ? "OK" : "Error", body.size(), body));
}

void LoopbackServer::ReplyRaw(Peer peer, std::string bytes) {
    // TakeVisit yields a visit once, so a second reply to the same peer does nothing.
    if (const auto visit = TakeVisit(peer)) visit->Answer(std::move(bytes));
}

void LoopbackServer::Drop(Peer peer) {
    if (const auto visit = TakeVisit(peer)) visit->Abort();
    // Tested first because operator[] would add an empty entry for an unknown peer.
    if (channels_.contains(peer)) channels_[peer]->Abort();
}

void LoopbackServer::AcceptWebSocket(Peer peer) {
    const auto visit = TakeVisit(peer);
    if (!visit) return;

    Dispatcher& dispatcher = Slot<Dispatcher>();
    const Ref self = RefTo(this);
    io::ChannelHandlers handlers;
    // Called on the worker's thread, so it only posts; self is tested later, when the posted call
    // runs.
    handlers.onMessage = [&dispatcher, self, peer](WebSocketMessage message) {
        dispatcher.Post([self, peer, message = std::move(message)] {
            if (self) self->HandleMessage(peer, message);
        });
    };
    handlers.onEnd = [&dispatcher, self, peer](WebSocketEnd end) {
        dispatcher.Post([self, peer, end = std::move(end)] {
            if (self) self->HandleEnd(peer, end);
        });
    };
    channels_[peer] = visit->Upgrade(std::move(handlers));
}

void LoopbackServer::Send(Peer peer, WebSocketMessage message, std::size_t fragmentSize) {
    if (channels_.contains(peer)) channels_[peer]->Send(std::move(message), fragmentSize, {});
}

void LoopbackServer::CloseSocket(Peer peer, std::optional<int> status) {
    if (channels_.contains(peer)) channels_[peer]->Close(status, "", {});
}

void LoopbackServer::HandleRequest(std::shared_ptr<io::Visit> visit, const ReceivedRequest& request) {
    // Numbers are not reused, so a late call for an ended peer cannot reach a newer one.
    const Peer peer = ++lastPeer_;
    Slot<Dispatcher>().heldPorts.insert(visit->RemotePort());
    // Stored before the event, so that a handler can reply from within OnRequest. The port is read
    // above because the visit is moved away here.
    visits_[peer] = std::move(visit);
    OnRequest.Invoke(peer, request);
}

void LoopbackServer::HandleMessage(Peer peer, const WebSocketMessage& message) {
    // at throws for an unknown peer, so the entry must exist from the first message until
    // HandleEnd. It is used before the event, whose handlers may change the server's state.
    channels_.at(peer)->Consumed(message.data.size());
    OnMessage.Invoke(peer, message);
}

void LoopbackServer::HandleEnd(Peer peer, const WebSocketEnd& end) {
    // Erased before the event, so a Send to this peer from a handler does nothing.
    channels_.erase(peer);
    OnSocketEnded.Invoke(peer, end);
}

std::shared_ptr<io::Visit> LoopbackServer::TakeVisit(Peer peer) {
    // extract removes the entry and hands over its ownership in one step; for an unknown peer the
    // handle is empty.
    auto entry = visits_.extract(peer);
    if (!entry) return nullptr;
    Dispatcher& dispatcher = Slot<Dispatcher>();
    dispatcher.heldPorts.erase(entry.mapped()->RemotePort());
    dispatcher.answeredPorts.insert(entry.mapped()->RemotePort());
    return std::move(entry.mapped());
}

}  // namespace qs
