/*
 * Runs one WebSocket over a `Connection`, as client or as server. Public calls post their work to
 * the connection's executor, where a queue of steps performs the handshake, writes and close one
 * at a time. A successful handshake step starts a separate reading routine, which hands over
 * messages, slows down when they pile up and finally reports the end. Callbacks run on that
 * executor, not on the caller's thread.
 */
#include "engine/net/io/channel.h"

#include <deque>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

namespace qs::io {

namespace {

namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::use_awaitable;

// Beast fails the read of a longer message, which ends the channel with an error.
constexpr std::size_t MaxMessageBytes = 2 << 20;
// Checked after a message is handed over, so the total can pass this by one message before reading
// pauses.
constexpr std::size_t MaxUnhandledBytes = 1 << 20;
/// What an unhandled message counts for besides its text, so that empty ones add up too.
constexpr std::size_t MessageOverheadBytes = 1024;
constexpr int SocketBufferBytes = 65536;
constexpr auto FloodPause = std::chrono::milliseconds(5);
constexpr auto CloseTimeout = std::chrono::seconds(5);

class WebSocketChannel final : public Channel, public std::enable_shared_from_this<WebSocketChannel> {
public:
    WebSocketChannel(std::shared_ptr<Connection> connection, ChannelHandlers handlers)
        : connection_(std::move(connection)), stream_(*connection_), handlers_(std::move(handlers)) {
        stream_.read_message_max(MaxMessageBytes);
        // Makes each `async_write_some` one frame, so that the fragments `Write` cuts are the ones
        // sent.
        stream_.auto_fragment(false);
    }

    void Abort() override {
        asio::post(connection_->get_executor(), [connection = connection_] { connection->Close(); });
    }

    std::uint16_t LocalPort() const override { return connection_->LocalPort(); }

    void Send(WebSocketMessage message, std::size_t fragmentSize, Done done) override {
        // Steps capture a bare `this`, as an owning pointer inside the channel's own queue would
        // form a cycle. `Enqueue` and `Spawn` hold the owning reference while steps wait or run.
        Enqueue([=, this] { return Write(message, fragmentSize); }, std::move(done));
    }

    void Close(std::optional<int> status, std::string reason, Done done) override {
        // The time runs from here, so that a send which the other side never takes cannot hold up the close.
        asio::post(connection_->get_executor(), [connection = connection_] {
            auto limit = std::make_shared<asio::steady_timer>(connection->get_executor(), CloseTimeout);
            // The handler owns the timer, whose destruction would cancel the wait. Nothing stops
            // it after an orderly close, so the connection is closed at the limit in either case.
            limit->async_wait([limit, connection](ErrorCode) { connection->Close(); });
        });
        Enqueue([=, this] { return WriteClose(status, reason); }, std::move(done));
    }

    // Must be called once per message with the size of its data, mirroring what `ReadUntilEnd`
    // adds; anything more would wrap the unsigned counter.
    void Consumed(std::size_t bytes) override { unhandledBytes_ -= bytes + MessageOverheadBytes; }

    void Connect(Url url, HttpHeaders headers, Done opened) {
        // Being the first step, the handshake holds back any `Send` made before the channel is
        // open.
        Enqueue([=, this] { return Handshake(url, headers); }, StartReadingAfter(std::move(opened)));
    }

    void Accept(ReceivedRequest request) {
        // There is no `opened` callback on this side, so a failed handshake is reported through
        // `onEnd`.
        Enqueue([=, this] { return AnswerHandshake(request); }, StartReadingAfter([this](std::string error) {
                    if (!error.empty()) handlers_.onEnd({.error = std::move(error)});
                }));
    }

private:
    /// Something to write. Beast allows one write at a time, so they take turns.
    struct Step {
        // Creates the routine only when its turn comes.
        std::function<asio::awaitable<void>()> run;
        Done done;
    };

    void Spawn(asio::awaitable<void> routine) {
        asio::co_spawn(connection_->get_executor(), std::move(routine),
                       [self = shared_from_this()](std::exception_ptr) {});
    }

    void Enqueue(std::function<asio::awaitable<void>()> run, Done done) {
        asio::post(connection_->get_executor(),
                   [self = shared_from_this(), step = Step{std::move(run), std::move(done)}] {
                       self->steps_.push_back(step);
                       // A running step stays in the queue until it is done, so a size of 1 means
                       // that no `RunSteps` is active. A send queued during the handshake makes it
                       // 2 and is picked up by the loop already running.
                       if (self->steps_.size() == 1) self->Spawn(self->RunSteps());
                   });
    }

    asio::awaitable<void> RunSteps() {
        for (; !steps_.empty(); steps_.pop_front()) {
            std::string failure;
            try {
                co_await steps_.front().run();
            } catch (const std::exception& error) {
                // A failure goes to this step's `done` only; the steps behind it still run and
                // report their own outcome.
                failure = Describe(error);
            }
            if (steps_.front().done) steps_.front().done(std::move(failure));
        }
    }

    Done StartReadingAfter(Done opened) {
        return [this, opened = std::move(opened)](const std::string& error) {
            // Called before reading is spawned, so that the opening is reported ahead of the first
            // message.
            opened(error);
            if (error.empty())
                Spawn(ReadMessages());
            else
                connection_->Close();
        };
    }

    asio::awaitable<void> Handshake(Url url, HttpHeaders headers) {
        RequireSafeHeaders(headers);
        co_await connection_->Open(url);
        // Socket options can only be set once `Open` has opened the socket.
        connection_->Socket().set_option(asio::socket_base::receive_buffer_size(SocketBufferBytes));
        connection_->Socket().set_option(asio::socket_base::send_buffer_size(SocketBufferBytes));
        stream_.set_option(websocket::stream_base::decorator([headers](websocket::request_type& request) {
            // `set` replaces a field of the same name, so the last of repeated headers wins,
            // whereas `AnswerHandshake` inserts and keeps them all.
            for (const auto& [name, value] : headers) request.set(name, value);
        }));
        co_await stream_.async_handshake(url.authority, url.target, use_awaitable);
    }

    // The request has already been read from the connection, so it is rebuilt as a Beast message;
    // given one, `async_accept` answers it instead of reading another.
    asio::awaitable<void> AnswerHandshake(ReceivedRequest request) {
        websocket::request_type message;
        message.method_string(request.method);
        message.target(request.target);
        for (const auto& [name, value] : request.headers) message.insert(name, value);
        co_await stream_.async_accept(message, use_awaitable);
    }

    // Takes the message by value, because the fragments are views into it that must last across
    // each suspension. With a `fragmentSize` of 2, five bytes go out as 2, 2 and 1, the last
    // marked as final. A size of 0 sends everything in one frame, and the loop runs once even for
    // an empty message.
    asio::awaitable<void> Write(WebSocketMessage message, std::size_t fragmentSize) {
        stream_.binary(message.binary);
        std::string_view rest = message.data;
        do {
            const auto fragment = rest.substr(0, fragmentSize > 0 ? fragmentSize : rest.size());
            rest.remove_prefix(fragment.size());
            co_await stream_.async_write_some(rest.empty(), asio::buffer(fragment), use_awaitable);
        } while (!rest.empty());
    }

    asio::awaitable<void> WriteClose(std::optional<int> status, std::string reason) {
        // After a failed handshake or a finished close there is nothing to send, and the step
        // counts as a success.
        if (!stream_.is_open()) co_return;
        // Set before the close begins, since the reader may be aborted by it and looks at this
        // flag to tell that from a failure.
        closing_ = true;
        websocket::close_reason frame;
        // Without a status the close frame is empty and `reason` is not sent.
        if (status) frame = {static_cast<websocket::close_code>(*status), reason};
        co_await stream_.async_close(frame, use_awaitable);
    }

    /// Whatever ends the reading, the end is reported.
    asio::awaitable<void> ReadMessages() {
        WebSocketEnd end;
        try {
            end = co_await ReadUntilEnd();
        } catch (const std::exception& error) {
            end = {.error = Describe(error)};
        }
        connection_->Close();
        handlers_.onEnd(std::move(end));
    }

    asio::awaitable<WebSocketEnd> ReadUntilEnd() {
        boost::beast::flat_buffer buffer;
        ErrorCode error;
        while (true) {
            co_await stream_.async_read(buffer, asio::redirect_error(use_awaitable, error));
            if (error) break;
            // Counted before the handover, as `Consumed` may run on another thread at once and
            // must not subtract first.
            unhandledBytes_ += buffer.size() + MessageOverheadBytes;
            handlers_.onMessage(
                {.data = boost::beast::buffers_to_string(buffer.data()), .binary = stream_.got_binary()});
            buffer.clear();
            // `Consumed` wakes nobody, so the total is polled. Not reading meanwhile lets TCP hold
            // the sender back. Empty messages count 1024 each, so the 1025th unhandled one starts
            // the pause. A closed socket ends it, and the next read then reports the error.
            while (unhandledBytes_ > MaxUnhandledBytes && connection_->Socket().is_open()) {
                co_await asio::steady_timer(connection_->get_executor(), FloodPause).async_wait(use_awaitable);
            }
        }

        // Our close takes the reading over, and reports how it went.
        const bool takenOver = closing_ && error == asio::error::operation_aborted;
        WebSocketEnd end;
        // A close by either side is no error and gives the other side's status code, if it sent
        // one; any other cause gives its text.
        if (error != websocket::error::closed && !takenOver)
            end.error = error.message();
        else if (stream_.reason().code != websocket::close_code::none)
            end.status = stream_.reason().code;
        co_return end;
    }

    std::shared_ptr<Connection> connection_;
    // Refers to the object behind `connection_`, which is declared first so that it is built
    // before the stream and released after it.
    websocket::stream<Connection&, false> stream_;
    ChannelHandlers handlers_;
    std::deque<Step> steps_;
    // Atomic because `Consumed` changes it directly, while `steps_` and `closing_` are touched
    // only on the executor.
    std::atomic<std::size_t> unhandledBytes_ = 0;
    bool closing_ = false;
};

}  // namespace

std::shared_ptr<Channel> OpenChannel(Worker& worker, Url url, HttpHeaders headers, Done opened,
                                     ChannelHandlers handlers) {
    auto channel =
        std::make_shared<WebSocketChannel>(std::make_shared<Connection>(worker.Inner()), std::move(handlers));
    // Cannot move into the constructor, as `shared_from_this` works only once a `shared_ptr` owns
    // the channel. The channel is returned before it is open.
    channel->Connect(std::move(url), std::move(headers), std::move(opened));
    return channel;
}

std::shared_ptr<Channel> AcceptChannel(std::shared_ptr<Connection> connection, ReceivedRequest request,
                                       ChannelHandlers handlers) {
    auto channel = std::make_shared<WebSocketChannel>(std::move(connection), std::move(handlers));
    channel->Accept(std::move(request));
    return channel;
}

}  // namespace qs::io
