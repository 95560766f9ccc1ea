/*
 * Carries bytes over one TCP socket, and through TLS once Secure has put a session on top. Open
 * runs Connect and then, for a secure URL, Secure. Read and Write choose their path by whether
 * tls_ is set, so a connection that never ran Secure, such as an accepted one, talks plainly. The
 * TLS context is made by the first connection that needs it and kept in the worker's state for
 * later ones.
 */
#include "engine/net/io/connection.h"

#include <algorithm>

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace qs::io {

namespace ssl = asio::ssl;
using asio::ip::tcp;

struct Connection::Tls {
    // The stream only refers to the socket, which must therefore outlive it. Connection declares
    // tls_ after socket_, so it is destroyed first.
    Tls(tcp::socket& socket, ssl::context& context) : stream(socket, context) {}
    ssl::stream<tcp::socket&> stream;
};

namespace {

std::shared_ptr<ssl::context> MakeTlsContext() {
    auto context = std::make_shared<ssl::context>(ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
    context->set_default_verify_paths();
    context->set_verify_mode(ssl::verify_peer);
    return context;
}

/// Makes the handshake fail unless the certificate names this host or address.
bool ExpectHost(SSL* session, const std::string& host) {
    ErrorCode notAnAddress;
    asio::ip::make_address(host, notAnAddress);
    if (!notAnAddress) return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session), host.c_str()) == 1;
    return SSL_set_tlsext_host_name(session, host.c_str()) == 1 && SSL_set1_host(session, host.c_str()) == 1;
}

}  // namespace

Connection::Connection(Worker::State& worker) : worker_(worker), socket_(worker.context) {}

// Defined here because the unique_ptr can delete a Tls only where that type is complete.
Connection::~Connection() = default;

asio::awaitable<void> Connection::Open(Url url) {
    co_await Connect(url);
    socket_.set_option(tcp::no_delay(true));
    // Kept as an atomic copy, so that LocalPort never has to ask the socket from another thread.
    localPort_ = socket_.local_endpoint().port();
    if (url.secure) co_await Secure(url.host);
}

void Connection::Close() {
    ErrorCode ignored;
    // Connect checks this between attempts. Without it, a close would only fail the current
    // attempt, and the next async_connect would open the socket again.
    closed_ = true;
    socket_.close(ignored);
}

asio::awaitable<void> Connection::Connect(Url url) {
    const auto addresses = co_await LookUp(url.host);
    if (addresses.empty()) throw std::runtime_error("Cannot resolve the host name");
    if (!url.secure && !std::ranges::all_of(addresses, &asio::ip::address::is_loopback)) {
        throw std::runtime_error("Another machine is reached only over https or wss");
    }

    // Preset for a Close during the lookup, which leaves the loop before any attempt has set an
    // error.
    ErrorCode error = asio::error::operation_aborted;
    for (const auto& address : addresses) {
        if (closed_) break;
        // async_connect opens a closed socket for the family of its endpoint, so closing lets an
        // IPv4 address follow an IPv6 one.
        socket_.close(error);
        co_await socket_.async_connect({address, url.port}, asio::redirect_error(asio::use_awaitable, error));
        if (!error) co_return;
    }
    throw std::runtime_error("Cannot connect to the host: " + error.message());
}

asio::awaitable<void> Connection::Secure(std::string host) {
    if (!worker_.tls) worker_.tls = MakeTlsContext();
    tls_ = std::make_unique<Tls>(socket_, *worker_.tls);
    SSL* session = tls_->stream.native_handle();
    // Has to come before the handshake, during which the certificate is checked against this name.
    if (!ExpectHost(session, host)) throw std::runtime_error("The host name cannot be checked");

    ErrorCode error;
    co_await tls_->stream.async_handshake(ssl::stream_base::client, asio::redirect_error(asio::use_awaitable, error));
    if (!error) co_return;

    // Stays X509_V_OK when the handshake failed for another reason, such as a reset connection.
    const long verdict = SSL_get_verify_result(session);
    if (verdict == X509_V_OK) throw std::runtime_error("TLS handshake failed: " + error.message());
    throw std::runtime_error(std::string("Certificate refused: ") + X509_verify_cert_error_string(verdict));
}

void Connection::Read(asio::mutable_buffer buffer, std::function<Signature> done) {
    if (tls_)
        tls_->stream.async_read_some(buffer, std::move(done));
    else
        socket_.async_read_some(buffer, std::move(done));
}

void Connection::Write(asio::const_buffer buffer, std::function<Signature> done) {
    if (tls_)
        tls_->stream.async_write_some(buffer, std::move(done));
    else
        socket_.async_write_some(buffer, std::move(done));
}

void RequireSafeHeaders(const HttpHeaders& headers) {
    // The explicit length keeps the null character in the set; a plain literal would end before
    // it.
    constexpr std::string_view LineBreaks("\r\n\0", 3);
    for (const auto& [name, value] : headers) {
        if ((name + value).find_first_of(LineBreaks) != std::string::npos) {
            throw std::invalid_argument("A request header holds a line break");
        }
    }
}

}  // namespace qs::io
