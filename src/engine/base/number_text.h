#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to text and back. Nothing here depends on the locale.
namespace qs {

/// Formats by a pattern such as "0", "00", "0.00", "0.##", "#,0" or "0.0%": a '0' is a digit that always shows, a '#'
/// one that shows unless it is a trailing zero, ',' groups thousands and '%' multiplies by 100. Ties round away from
/// zero.
std::string NumberText(float value, std::string_view pattern);
std::string NumberText(double value, std::string_view pattern);
std::string NumberText(std::int64_t value, std::string_view pattern);
std::string NumberText(int value, std::string_view pattern);

/// The shortest text that reads back as the same number: "3", "0.1", "1.5".
std::string NumberText(float value);

/// The number that the whole text spells; none for anything else, or for one that `T` cannot hold.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace qs
