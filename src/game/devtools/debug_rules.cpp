/*
 * Turns text that was typed or stored into values and back, with no scene, save or console
 * involved. The number parsers share one scheme: trim, drop a leading plus, parse without the
 * locale, and refuse the text unless it was read to its end. The logger's settings make a round
 * trip through one line of text, split at '|', then at ',' or ';', then at ':', and stored by way
 * of `Set`, which keeps each category name once. Redaction blots out the known secrets first and
 * then whatever still has the shape of a token or signature.
 */
#include "game/devtools/debug_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <regex>

#include "engine/base/math.h"

namespace qs::devtools {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Keeps empty pieces, so "a||b" gives three and an empty text gives one empty piece. The result is
// therefore never empty, and callers may read index 0 unchecked. The pieces are views into `text`
// and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
    text = Trimmed(text);
    // `from_chars` accepts a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The end check refuses "12abc", where parsing stops early with a valid 12. `from_chars` also
    // reads "inf" and "nan", hence the test for a finite value.
    if (text.empty() || result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ptr != end) return std::nullopt;
    // Even when the number is too large, `from_chars` moves its pointer past the digits, so the
    // end check above has already refused trailing text. Only the sign is needed to pick the
    // limit.
    if (result.ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    if (result.ec != std::errc{}) return std::nullopt;
    return SaturateToInt(static_cast<double>(value));
}

std::optional<int> ParseTruncated(std::string_view text) {
    const std::optional<double> value = ParseDecimal(text);
    if (!value) return std::nullopt;
    return SaturateToInt(std::trunc(*value));
}

std::string LevelFieldText(int levelNo) { return std::to_string(SaturatingAdd(levelNo, 1)); }

// Testing before subtracting keeps the least int from overflowing. 5 stores 4; 1, 0 and -3 all
// store 0.
int StoredLevelNo(int typedLevel) { return typedLevel <= 0 ? 0 : typedLevel - 1; }

// 2.25 becomes 22.5, which rounds to 22 in the default rounding mode and gives 2.2.
float RoundTimeScale(float value) { return std::nearbyint(value * 10) / 10; }

std::string TimeScaleLabel(float value) { return fmt::format("{:.1f}f", value); }

// The pointer leads into the vector, so it is good only until a category is added or the list is
// cleared.
bool* DebugSettings::Find(std::string_view name) {
    const auto found = std::ranges::find(categories, name, &std::pair<std::string, bool>::first);
    return found == categories.end() ? nullptr : &found->second;
}

void DebugSettings::Set(std::string_view name, bool enabled) {
    if (bool* state = Find(name)) {
        *state = enabled;
    } else {
        categories.emplace_back(name, enabled);
    }
}

void LoadDebugSettings(std::string_view text, bool inEditor, DebugSettings& settings) {
    if (text.empty()) {
        settings.masterEnabled = inEditor || settings.buildDefaultEnabled;
        return;
    }
    const std::vector<std::string_view> pieces = Split(text, '|');
    // With an empty first piece, as in "|Name:1;", both flags stay as they were and the categories
    // are still read.
    if (!pieces[0].empty()) {
        const std::vector<std::string_view> flags = Split(pieces[0], ',');
        settings.buildDefaultEnabled = flags[0] == "1";
        if (inEditor) {
            // In the editor a text with the build flag alone, such as "0", turns the master flag
            // on.
            settings.masterEnabled = flags.size() >= 2 ? flags[1] == "1" : true;
        } else {
            settings.masterEnabled = settings.buildDefaultEnabled;
        }
    }
    if (pieces.size() < 2 || pieces[1].empty()) return;
    // The stored list replaces the one held. The return above leaves that list alone when no
    // categories were stored.
    settings.categories.clear();
    for (const std::string_view entry : Split(pieces[1], ';')) {
        // `SaveDebugSettings` ends each entry with ';', so the last piece is empty.
        if (entry.empty()) continue;
        const std::vector<std::string_view> parts = Split(entry, ':');
        if (parts.size() == 2) settings.Set(parts[0], parts[1] == "1");
    }
}

std::string SaveDebugSettings(const DebugSettings& settings) {
    std::string text = fmt::format("{},{}|", settings.buildDefaultEnabled ? 1 : 0, settings.masterEnabled ? 1 : 0);
    for (const auto& [name, enabled] : settings.categories) text += fmt::format("{}:{};", name, enabled ? 1 : 0);
    return text;
}

std::string RedactSecrets(std::string line, std::span<const std::string> secrets) {
    constexpr std::string_view Blot = "[hidden]";
    for (const std::string& secret : secrets) {
        if (secret.empty()) continue;
        // The search goes on behind the blot. Otherwise a secret that is itself part of the blot,
        // such as "hid", would be found again without end.
        for (auto at = line.find(secret); at != std::string::npos; at = line.find(secret, at + Blot.size())) {
            line.replace(at, secret.size(), Blot);
        }
    }
    // A signed token (three base64url parts, the first a JSON header) or a request signature (a base64url HMAC).
    static const std::regex Token(R"(eyJ[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+)");
    // 32 bytes make 43 base64url characters without padding. The character in front is captured
    // and put back as $1, and the lookahead consumes nothing, so a longer run of such characters
    // does not match.
    static const std::regex Signature(R"((^|[^A-Za-z0-9_-])[A-Za-z0-9_-]{43}(?![A-Za-z0-9_-]))");
    line = std::regex_replace(line, Token, std::string(Blot));
    return std::regex_replace(line, Signature, "$1" + std::string(Blot));
}

}  // namespace qs::devtools
