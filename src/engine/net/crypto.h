#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qs {

/// The 32 bytes of HMAC-SHA256.
std::string HmacSha256(std::string_view key, std::string_view message);

/// Compares in a time that does not tell where two signatures differ.
bool SignaturesMatch(std::string_view a, std::string_view b);

/// Base64 with the URL-safe alphabet and no padding.
std::string Base64UrlEncode(std::string_view bytes);

/// Undoes Base64UrlEncode; nothing for a text that it cannot have made.
std::optional<std::string> Base64UrlDecode(std::string_view text);

/// A random UUID in its 36-character lower-case form. It comes from the system, not from the game's seeded source.
std::string NewUuid();

}  // namespace qs
