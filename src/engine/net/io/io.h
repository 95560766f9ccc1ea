#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/messages.h"
#include "engine/net/url.h"

/// The socket work behind Network, done on one background thread. Only the files of this folder see Asio and Beast,
/// and they see nothing of the engine, so they are seldom compiled. Every function here may be called from the main
/// thread and returns at once; every handler is called on the background thread.
namespace qs::io {

/// The background thread. It must outlive every job.
class Worker {
public:
    Worker();
    ~Worker();

    /// Ends the thread; no handler is called afterwards.
    void Stop();

    struct State;
    State& Inner() { return *state_; }

private:
    std::unique_ptr<State> state_;
};

/// Something under way on a socket.
class Job {
public:
    virtual ~Job() = default;
    /// Closes the socket; handlers that are still due report a failure.
    virtual void Abort() = 0;
    /// The port of this side, or 0 before it is connected.
    virtual std::uint16_t LocalPort() const = 0;
};

/// Gets an error text, which is empty on success.
using Done = std::function<void(std::string)>;

std::shared_ptr<Job> StartHttp(Worker& worker, Url url, HttpRequest request, std::function<void(HttpResult)> done);
std::shared_ptr<Job> StartUdp(Worker& worker, UdpRequest request, std::function<void(UdpResult)> done);

/// What an open WebSocket reports: its messages, then once its end.
struct ChannelHandlers {
    std::function<void(WebSocketMessage)> onMessage;
    std::function<void(WebSocketEnd)> onEnd;
};

/// Either side of a WebSocket connection. Sends and the close go out in call order.
class Channel : public Job {
public:
    /// A fragment size of 0 sends the message as one frame.
    virtual void Send(WebSocketMessage message, std::size_t fragmentSize, Done done) = 0;
    virtual void Close(std::optional<int> status, std::string reason, Done done) = 0;
    /// Reports a message as handled. Reading pauses while too much is unhandled, so a flood cannot fill the memory.
    virtual void Consumed(std::size_t bytes) = 0;
};

std::shared_ptr<Channel> OpenChannel(Worker& worker, Url url, HttpHeaders headers, Done opened,
                                     ChannelHandlers handlers);

/// A server's connection whose one request has been read and waits for its answer.
class Visit : public Job {
public:
    virtual std::uint16_t RemotePort() const = 0;
    /// Writes the bytes as they are and closes the connection.
    virtual void Answer(std::string bytes) = 0;
    /// Completes the WebSocket handshake that the request asked for.
    virtual std::shared_ptr<Channel> Upgrade(ChannelHandlers handlers) = 0;
};

/// Listens on a free port of 127.0.0.1, which LocalPort gives at once. Throws when no socket can be had.
std::shared_ptr<Job> Listen(Worker& worker, std::function<void(std::shared_ptr<Visit>, ReceivedRequest)> onRequest);

}  // namespace qs::io
