/*
 * Takes one connection through its states, handing each operation to the dispatcher as a start
 * function. Messages and the end of the connection come in through channel handlers, which pass
 * them on by way of `Deliver`. A close is over when both the handshake's result and the end of the
 * connection are in, in either order; whichever comes second calls `FinishClose`.
 */
#include "engine/net/web_socket.h"

#include "engine/net/dispatcher.h"

namespace qs {

WebSocket::~WebSocket() {
    if (channel_ && state_ != State::CloseSent) channel_->Abort();
}

void WebSocket::Connect(const std::string& url, HttpHeaders headers, Callback<std::string> done) {
    Require(State::None);
    state_ = State::Connecting;
    Dispatcher& dispatcher = Slot<Dispatcher>();
    const auto parsed = Url::Parse(url);
    ownServer_ = parsed && dispatcher.IsOwnServer(*parsed);

    // The socket may be gone by the time a delivery runs, so the handlers hold a `Ref` and test it
    // there.
    const Ref self = RefTo(this);
    io::ChannelHandlers handlers;
    handlers.onMessage = [&dispatcher, self](WebSocketMessage message) {
        dispatcher.Deliver([self, message = std::move(message)] {
            if (self) self->HandleMessage(message);
        });
    };
    handlers.onEnd = [&dispatcher, self](WebSocketEnd end) {
        dispatcher.Deliver([self, end = std::move(end)] {
            if (self) self->HandleEnd(end);
        });
    };

    auto start = [&dispatcher, self, parsed, headers, handlers,
                  reachable = dispatcher.reachable](auto finish) -> std::shared_ptr<io::Job> {
        if (self && parsed && reachable)
            return self->channel_ = io::OpenChannel(dispatcher.Worker(), *parsed, headers, finish, handlers);
        finish(parsed ? Dispatcher::NoNetwork : "Malformed URL");
        return nullptr;
    };
    const Callback<std::string> opened(this, [this, done](const std::string& error) {
        state_ = error.empty() ? State::Open : State::Closed;
        done(error);
    });
    dispatcher.Begin({ownServer_}, std::move(start), opened);
}

void WebSocket::SendText(std::string text, Callback<std::string> done) {
    Require(State::Open);
    // The closure holds the channel itself, so sending does not depend on the socket still being
    // there.
    auto start = [channel = channel_, text = std::move(text)](auto finish) {
        channel->Send({.data = text}, 0, finish);
        return channel;
    };
    Slot<Dispatcher>().Begin({ownServer_}, std::move(start), std::move(done));
}

void WebSocket::Close(int status, std::string reason, Callback<std::string> done) {
    Require(State::Open);
    // Set at once: another `Close` or a `SendText` now throws, and the destructor no longer aborts
    // the channel.
    state_ = State::CloseSent;
    closeDone_ = std::move(done);
    auto start = [channel = channel_, status, reason = std::move(reason)](auto finish) {
        channel->Close(status, reason, finish);
        return channel;
    };
    // The end of the connection follows the handshake, or has come first.
    const Callback<std::string> closed(this, [this](const std::string& error) {
        closeResult_ = error;
        if (state_ == State::Closed) FinishClose();
    });
    Slot<Dispatcher>().Begin({ownServer_}, std::move(start), closed);
}

void WebSocket::Require(State state) const {
    if (state_ != state) throw std::logic_error("a WebSocket is used in the wrong state");
}

void WebSocket::HandleMessage(const WebSocketMessage& message) {
    // Reported in every state, so that messages dropped while closing are counted too.
    channel_->Consumed(message.data.size());
    if (state_ == State::Open) OnMessage.Invoke(message);
}

void WebSocket::HandleEnd(const WebSocketEnd& end) {
    // Unless `Close` was called, the end goes straight to the listeners. Otherwise it is kept
    // until the handshake's result is in.
    if (std::exchange(state_, State::Closed) != State::CloseSent) return OnEnded.Invoke(end);
    closeFailure_ = end.error;
    if (closeResult_) FinishClose();
}

void WebSocket::FinishClose() {
    // What broke the connection outranks the handshake's own error. Both locals are taken before
    // the event is raised, because the members go with the socket.
    const std::string failure = closeFailure_.empty() ? *closeResult_ : closeFailure_;
    const Callback<std::string> done = std::exchange(closeDone_, nullptr);
    // A connection that fails while it closes has ended all the same. A listener may destroy this socket.
    if (!failure.empty()) OnEnded.Invoke({.error = failure});
    done(failure);
}

}  // namespace qs
