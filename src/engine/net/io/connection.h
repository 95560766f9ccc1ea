#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/role.hpp>

#include "engine/net/io/worker.h"

namespace qs::io {

/// A TCP stream, with or without TLS, in the shape that Asio and Beast expect of a stream. Hiding the difference
/// here means that the protocols above are compiled once.
class Connection {
public:
    using executor_type = asio::any_io_executor;

    explicit Connection(Worker::State& worker);
    ~Connection();

    /// Looks the host up and connects. For a secure URL the certificate must be trusted and name the host; any other
    /// must lead to this machine, since requests carry ids and tokens.
    asio::awaitable<void> Open(Url url);
    /// Ends whatever is under way, for good.
    void Close();

    asio::ip::tcp::socket& Socket() { return socket_; }
    /// The one member that other threads may call.
    std::uint16_t LocalPort() const { return localPort_; }

    executor_type get_executor() { return socket_.get_executor(); }

    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        auto start = [this](auto handler, asio::mutable_buffer buffer) { Read(buffer, Erase(std::move(handler))); };
        return asio::async_initiate<Token, Signature>(start, token, FirstOf<asio::mutable_buffer>(buffers));
    }

    template <class Buffers, class Token>
    auto async_write_some(const Buffers& buffers, Token&& token) {
        auto start = [this](auto handler, asio::const_buffer buffer) { Write(buffer, Erase(std::move(handler))); };
        return asio::async_initiate<Token, Signature>(start, token, FirstOf<asio::const_buffer>(buffers));
    }

    /// How Beast ends the stream under a WebSocket.
    template <class Handler>
    friend void async_teardown(boost::beast::role_type, Connection& connection, Handler&& handler) {
        connection.Close();
        asio::post(connection.get_executor(),
                   [handler = std::forward<Handler>(handler)]() mutable { handler(ErrorCode()); });
    }
    friend void beast_close_socket(Connection& connection) { connection.Close(); }

private:
    using Signature = void(ErrorCode, std::size_t);
    struct Tls;

    template <class Handler>
    static std::function<Signature> Erase(Handler handler) {
        return [held = std::make_shared<Handler>(std::move(handler))](ErrorCode error, std::size_t size) {
            std::move (*held)(error, size);
        };
    }

    template <class Buffer, class Buffers>
    static Buffer FirstOf(const Buffers& buffers) {
        for (auto it = asio::buffer_sequence_begin(buffers); it != asio::buffer_sequence_end(buffers); ++it) {
            if (const Buffer buffer(*it); buffer.size() > 0) return buffer;
        }
        return {};
    }

    asio::awaitable<void> Connect(Url url);
    asio::awaitable<void> Secure(std::string host);
    void Read(asio::mutable_buffer buffer, std::function<Signature> done);
    void Write(asio::const_buffer buffer, std::function<Signature> done);

    Worker::State& worker_;
    asio::ip::tcp::socket socket_;
    std::unique_ptr<Tls> tls_;
    std::atomic<std::uint16_t> localPort_ = 0;
    bool closed_ = false;
};

/// Throws for a header that would break out of its line.
void RequireSafeHeaders(const HttpHeaders& headers);

}  // namespace qs::io
