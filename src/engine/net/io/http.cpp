/*
 * Runs HTTP/1.1 exchanges as a client and receives requests as a server on the loopback address.
 * StartHttp spawns HttpExchange::Run, which opens a connection, writes the request, reads replies
 * until a final one and passes a single result to done. Listen spawns an accept loop; each
 * accepted connection has one request read from it and handed on as an HttpVisit, which can then
 * be answered, upgraded or aborted. Abort only posts the close, so that sockets are closed on the
 * worker's thread.
 */
#include <charconv>

#include "engine/net/io/channel.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

namespace qs::io {

namespace {

namespace http = boost::beast::http;
using asio::use_awaitable;
using asio::ip::tcp;
using boost::beast::flat_buffer;

constexpr int Http11 = 11;
constexpr int FirstStatus = 100;
constexpr int FirstFinalStatus = 200;
constexpr int FirstRedirectStatus = 300;
constexpr int LastPlainStatus = 999;
constexpr int LastStatus = 9999;
// Nine characters, so the status in "HTTP/1.1 200 OK" starts at index 9.
constexpr std::size_t StatusOffset = std::string_view("HTTP/1.1 ").size();
constexpr std::size_t MaxStatusLineBytes = 1024;
constexpr std::uint32_t MaxHeaderBytes = 64 << 10;
constexpr std::size_t MaxRequestBytes = 1 << 20;
constexpr std::size_t ReadChunkBytes = 16 << 10;
constexpr auto AcceptRetryPause = std::chrono::milliseconds(100);

// The close is posted because the caller may be on another thread while the worker uses the
// socket. The captured pointer keeps the connection alive until then.
void CloseSoon(const std::shared_ptr<Connection>& connection) {
    asio::post(connection->get_executor(), [connection] { connection->Close(); });
}

/// The status of a line such as "HTTP/1.1 4002 Ended"; 0 for any other line.
int StatusOf(std::string_view line) {
    if (!line.starts_with("HTTP/1.") || line.size() <= StatusOffset) return 0;
    const char* const last = line.data() + line.size();
    int status = 0;
    const char* const next = std::from_chars(line.data() + StatusOffset, last, status).ptr;
    // "200 OK" stops at the space and "200" at the end, so both give 200. "200x" gives 0, as do 99
    // and 10000, which are out of range. A number too large for an int leaves status at 0.
    return status >= FirstStatus && status <= LastStatus && (next == last || *next == ' ') ? status : 0;
}

/// One request and its reply, on a connection of its own.
class HttpExchange final : public Job {
public:
    explicit HttpExchange(Worker::State& worker) : connection_(std::make_shared<Connection>(worker)) {}

    void Abort() override { CloseSoon(connection_); }
    std::uint16_t LocalPort() const override { return connection_->LocalPort(); }

    // Standard exceptions from any step end up as the result's error text, so a failed exchange
    // still reaches done as an ordinary result.
    asio::awaitable<HttpResult> Run(Url url, HttpRequest request) {
        HttpResult result;
        try {
            RequireSafeHeaders(request.headers);
            co_await connection_->Open(url);
            co_await Write(url, request);
            // Statuses below 200 are interim and the real reply follows on the same connection:
            // after a 100 and then a 200, the second round overwrites the first result.
            do result = co_await ReadReply(request.maxReplyBytes);
            while (result.status < FirstFinalStatus);
            // Redirects are not followed. The new result holds only the error text, without the
            // status or body received.
            if (result.status >= FirstRedirectStatus && !result.IsErrorStatus())
                result = {.error = "Redirected elsewhere"};
        } catch (const std::exception& error) {
            result = {.error = Describe(error)};
        }
        connection_->Close();
        co_return result;
    }

private:
    asio::awaitable<void> Write(const Url& url, const HttpRequest& request) {
        http::request<http::string_body> message;
        message.method_string(request.method);
        message.target(url.target);
        message.version(Http11);
        message.set(http::field::host, url.authority);
        message.keep_alive(false);
        // set replaces a field of the same name, so the last of two equal names wins, and a Host
        // given by the caller replaces the one above.
        for (const auto& [name, value] : request.headers) message.set(name, value);
        message.body() = request.body;
        // Derives the Content-Length from the body, so the body has to be in place first.
        message.prepare_payload();
        co_await http::async_write(*connection_, message, use_awaitable);
    }

    asio::awaitable<HttpResult> ReadReply(std::size_t maxBytes) {
        HttpResult result = co_await ReadStatusLine();
        // A parser takes one message only, so each reply gets a new one. Bytes already read beyond
        // a reply stay in buffer_ for the next round.
        http::response_parser<http::string_body> parser;
        parser.header_limit(MaxHeaderBytes);
        parser.body_limit(maxBytes);
        // Header and body are read apart: in one go the parser overlooks a declared length that is over the limit.
        co_await http::async_read_header(*connection_, buffer_, parser, use_awaitable);
        // A reply without a body is complete after its header, with nothing left to read.
        if (!parser.is_done()) co_await http::async_read(*connection_, buffer_, parser, use_awaitable);
        result.body = std::move(parser.get().body());
        co_return result;
    }

    /// Reads the status, which may have four digits. Beast's parser takes only three, so such a status is
    /// replaced in the buffer before the parser sees it.
    asio::awaitable<HttpResult> ReadStatusLine() {
        std::size_t end = 0;
        // Buffered is asked again on each pass because prepare may move the buffer's memory. A
        // connection that ends before the line does makes the read throw.
        while ((end = Buffered().find("\r\n")) == std::string_view::npos && buffer_.size() < MaxStatusLineBytes) {
            buffer_.commit(co_await connection_->async_read_some(buffer_.prepare(ReadChunkBytes), use_awaitable));
        }

        const std::string_view line = Buffered().substr(0, end);
        // One chunk can bring more than the limit, so the length is checked again here. If no line
        // break was found, end is npos, which also exceeds the limit and gives 0.
        HttpResult result{.status = end <= MaxStatusLineBytes ? StatusOf(line) : 0};
        if (result.status == 0) throw std::runtime_error("The reply is not HTTP");
        if (result.IsErrorStatus()) result.error = line;

        // "HTTP/1.1 4002 Ended" becomes "HTTP/1.1 999 " for the parser, while result.status keeps
        // 4002. The new text is built apart because line points into buffer_, which is cleared
        // below.
        std::string plain(line.substr(0, StatusOffset));
        plain.append(std::to_string(std::min(result.status, LastPlainStatus)))
            .append(" ")
            .append(Buffered().substr(end));
        buffer_.clear();
        buffer_.commit(asio::buffer_copy(buffer_.prepare(plain.size()), asio::buffer(plain)));
        co_return result;
    }

    // The view is valid only until buffer_ next changes.
    std::string_view Buffered() const { return {static_cast<const char*>(buffer_.data().data()), buffer_.size()}; }

    std::shared_ptr<Connection> connection_;
    flat_buffer buffer_;
};

class HttpVisit final : public Visit {
public:
    HttpVisit(std::shared_ptr<Connection> connection, ReceivedRequest request)
        : connection_(std::move(connection)),
          request_(std::move(request)),
          remotePort_(connection_->Socket().remote_endpoint().port()) {}

    void Abort() override { CloseSoon(connection_); }
    std::uint16_t LocalPort() const override { return connection_->LocalPort(); }
    // Read from the socket at construction, so it can still be asked for after the connection has
    // closed.
    std::uint16_t RemotePort() const override { return remotePort_; }

    void Answer(std::string bytes) override {
        asio::co_spawn(connection_->get_executor(), WriteAndClose(connection_, std::move(bytes)), asio::detached);
    }

    std::shared_ptr<Channel> Upgrade(ChannelHandlers handlers) override {
        return AcceptChannel(connection_, request_, std::move(handlers));
    }

private:
    // Takes its arguments by value: the visit may be gone before the write ends, and the coroutine
    // then keeps the connection and the bytes alive. A failed write needs no report, as the
    // connection is closed either way.
    static asio::awaitable<void> WriteAndClose(std::shared_ptr<Connection> connection, std::string bytes) {
        ErrorCode ignored;
        co_await asio::async_write(*connection, asio::buffer(bytes), asio::redirect_error(use_awaitable, ignored));
        connection->Close();
    }

    std::shared_ptr<Connection> connection_;
    ReceivedRequest request_;
    std::uint16_t remotePort_;
};

class Listener final : public Job, public std::enable_shared_from_this<Listener> {
public:
    using Handler = std::function<void(std::shared_ptr<Visit>, ReceivedRequest)>;

    // Port 0 lets the system choose one. The acceptor is listening once constructed, so port_ is
    // known before Run starts.
    Listener(Worker::State& worker, Handler onRequest)
        : worker_(worker),
          acceptor_(worker.context, {asio::ip::address_v4::loopback(), 0}),
          port_(acceptor_.local_endpoint().port()),
          onRequest_(std::move(onRequest)) {}

    void Abort() override {
        asio::post(worker_.context, [self = shared_from_this()] {
            ErrorCode ignored;
            self->acceptor_.close(ignored);
        });
    }

    std::uint16_t LocalPort() const override { return port_; }

    asio::awaitable<void> Run() {
        while (acceptor_.is_open()) {
            auto connection = std::make_shared<Connection>(worker_);
            ErrorCode error;
            co_await acceptor_.async_accept(connection->Socket(), asio::redirect_error(use_awaitable, error));
            // The pause keeps a lasting failure, such as running out of file handles, from turning
            // the loop into a busy one. After Abort the pending accept fails too, so Run ends
            // about 100 ms later.
            if (error)
                co_await asio::steady_timer(worker_.context, AcceptRetryPause).async_wait(use_awaitable);
            else
                asio::co_spawn(worker_.context, Read(std::move(connection), onRequest_), asio::detached);
        }
    }

private:
    /// A request that cannot be read throws, which drops its connection.
    static asio::awaitable<void> Read(std::shared_ptr<Connection> connection, Handler onRequest) {
        // Works on its own copies of the connection and the handler, so a request being read does
        // not depend on the Listener still existing.
        connection->Socket().set_option(tcp::no_delay(true));
        flat_buffer buffer;
        http::request_parser<http::string_body> parser;
        parser.body_limit(MaxRequestBytes);
        co_await http::async_read_header(*connection, buffer, parser, use_awaitable);
        if (!parser.is_done()) co_await http::async_read(*connection, buffer, parser, use_awaitable);

        auto& message = parser.get();
        ReceivedRequest request{
            .method = message.method_string(), .target = message.target(), .body = std::move(message.body())};
        // Copied out because the parser ends with this coroutine. A repeated field gives one entry
        // for each occurrence.
        for (const auto& field : message) request.headers.emplace_back(field.name_string(), field.value());
        // A missing Upgrade field reads as empty and gives false; letter case does not matter.
        request.wantsWebSocket = boost::beast::iequals(message[http::field::upgrade], "websocket");
        // The visit keeps its own copy of the request, which Upgrade needs later for the
        // handshake.
        onRequest(std::make_shared<HttpVisit>(connection, request), request);
    }

    Worker::State& worker_;
    tcp::acceptor acceptor_;
    std::uint16_t port_;
    Handler onRequest_;
};

}  // namespace

std::shared_ptr<Job> StartHttp(Worker& worker, Url url, HttpRequest request, std::function<void(HttpResult)> done) {
    auto exchange = std::make_shared<HttpExchange>(worker.Inner());
    // The coroutine of a member function holds only a bare this. The completion handler's copy of
    // exchange keeps the object alive when the caller drops the returned job.
    asio::co_spawn(
        worker.Inner().context, exchange->Run(std::move(url), std::move(request)),
        [exchange, done = std::move(done)](std::exception_ptr, HttpResult result) { done(std::move(result)); });
    return exchange;
}

std::shared_ptr<Job> Listen(Worker& worker, std::function<void(std::shared_ptr<Visit>, ReceivedRequest)> onRequest) {
    auto listener = std::make_shared<Listener>(worker.Inner(), std::move(onRequest));
    // The handler keeps the listener alive while Run is suspended, so dropping the returned job
    // does not end the listening; Abort does.
    asio::co_spawn(worker.Inner().context, listener->Run(), [listener](std::exception_ptr) {});
    return listener;
}

}  // namespace qs::io
