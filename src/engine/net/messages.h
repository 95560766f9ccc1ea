#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qs {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The value of the first header of that name, whatever its case; empty when there is none.
std::string FindHeader(const HttpHeaders& headers, std::string_view name);

/// One HTTP(S) request.
struct HttpRequest {
    std::string method = "GET";
    std::string url{};
    HttpHeaders headers{};
    std::string body{};
    /// Real seconds until the request is given up; 0 waits for ever.
    double timeout = 0;
    /// A longer body fails the request. What fits can still be parsed within a frame.
    std::size_t maxReplyBytes = 2 << 20;
};

/// How an HTTP request ended. Redirects are not followed: they end as failures without a status.
struct HttpResult {
    static constexpr int FirstErrorStatus = 400;

    /// Three or four digits; 0 when no whole reply arrived.
    int status = 0;
    std::string body{};
    /// Why no reply arrived, or the status line of an error status. Never holds the URL.
    std::string error{};

    bool IsTransportError() const { return status == 0; }
    bool IsErrorStatus() const { return status >= FirstErrorStatus; }
    bool IsSuccess() const { return !IsTransportError() && !IsErrorStatus(); }
};

/// One datagram for the first IPv4 address of a host, which is expected to answer with one.
struct UdpRequest {
    std::string host{};
    std::uint16_t port = 0;
    std::vector<std::uint8_t> datagram{};
    /// Real seconds until the exchange, name lookup included, is given up; 0 waits for ever.
    double timeout = 0;
};

enum class UdpOutcome { Replied, LookupFailed, TimedOut, Failed };

/// How a UDP exchange ended. Only a datagram from the address and port that were asked counts as the reply.
struct UdpResult {
    UdpOutcome outcome = UdpOutcome::Failed;
    std::vector<std::uint8_t> datagram{};
    std::string error{};
};

/// One whole WebSocket message.
struct WebSocketMessage {
    std::string data{};
    bool binary = false;
};

/// Why a WebSocket connection ended.
struct WebSocketEnd {
    static constexpr int NormalClosure = 1000;

    /// The status of the other side's close frame, when it sent one that had a status.
    std::optional<int> status{};
    /// Empty when the connection ended with a close frame.
    std::string error{};
};

/// A request as a server received it.
struct ReceivedRequest {
    std::string method{};
    /// The path and the query, as sent.
    std::string target{};
    HttpHeaders headers{};
    std::string body{};
    bool wantsWebSocket = false;
};

}  // namespace qs
