/*
 * Wraps Boost.URL to take URLs apart, escape and unescape text, and look up query values.
 * Malformed input gives an empty result.
 */
#include "engine/net/url.h"

#include <boost/url/encode.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>

namespace qs {

namespace urls = boost::urls;

std::optional<Url> Url::Parse(std::string_view text) {
    constexpr std::uint16_t PlainPort = 80;
    constexpr std::uint16_t SecurePort = 443;

    const auto parsed = urls::parse_uri(text);
    if (!parsed || parsed->encoded_host().empty()) return std::nullopt;

    const auto scheme = parsed->scheme_id();
    Url url;
    url.secure = scheme == urls::scheme::https || scheme == urls::scheme::wss;
    if (!url.secure && scheme != urls::scheme::http && scheme != urls::scheme::ws) return std::nullopt;

    url.port = parsed->has_port() ? parsed->port_number() : url.secure ? SecurePort : PlainPort;
    if (url.port == 0) return std::nullopt;

    url.host = parsed->host_address();
    url.authority = std::string(parsed->encoded_host_and_port());
    url.target = std::string(parsed->encoded_target());
    if (!url.target.starts_with('/')) url.target.insert(0, "/");
    return url;
}

std::string PercentEncode(std::string_view text) { return urls::encode(text, urls::unreserved_chars); }

std::optional<std::string> PercentDecode(std::string_view text) {
    const auto encoded = urls::make_pct_string_view(text);
    if (!encoded) return std::nullopt;
    return encoded->decode();
}

std::string QueryParameter(std::string_view target, std::string_view name) {
    const auto parsed = urls::parse_origin_form(target);
    if (!parsed) return {};
    const auto parameters = parsed->params();
    // The first of several parameters with that name wins. One without a value gives the same
    // empty string as an absent one.
    const auto found = parameters.find(name);
    return found == parameters.end() ? std::string() : (*found).value;
}

}  // namespace qs
