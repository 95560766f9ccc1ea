#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qs {

/// An http, https, ws or wss URL, taken apart.
struct Url {
    bool secure = false;
    /// A name or an address, without brackets.
    std::string host;
    std::uint16_t port = 0;
    /// Host and port as written, for the Host header.
    std::string authority;
    /// Path and query, still encoded; at least "/".
    std::string target;

    /// Nothing for a malformed URL or another scheme.
    static std::optional<Url> Parse(std::string_view text);
};

/// Escapes everything but letters, digits and "-._~", so that the text is safe as a path segment or a query value.
std::string PercentEncode(std::string_view text);

/// Undoes PercentEncode; nothing for a malformed escape.
std::optional<std::string> PercentDecode(std::string_view text);

/// The decoded value of a query parameter in a request target; empty when absent.
std::string QueryParameter(std::string_view target, std::string_view name);

}  // namespace qs
