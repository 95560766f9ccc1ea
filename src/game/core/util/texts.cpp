/*
 * Turns numbers, durations and era indexes into display text. The number functions pick a suffix
 * through MagnitudeOf and divide by the matching entry of Magnitudes; the time functions split
 * seconds by the Minute, Hour and Day constants or take the parts of a TimeSpan. Nothing here
 * keeps state between calls.
 */
#include "game/core/util/texts.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/base/math.h"
#include "engine/base/number_text.h"

namespace qs::Extentions {
namespace {

// Suffixes and Magnitudes are read with the same index, so an entry added to one needs its partner
// in the other.
constexpr std::array Suffixes{"", "K", "M", "B", "T"};
constexpr std::array Magnitudes{1.0, 1e3, 1e6, 1e9, 1e12};
constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;
constexpr int ErasPerTimeline = 5;

/// The index of the largest magnitude that a number reaches.
int MagnitudeOf(double number) {
    // A number below 1000, negative ones included, stays at index 0, and one beyond the last
    // magnitude stays at the last.
    int index = 0;
    while (index + 1 < Count(Magnitudes) && number >= Magnitudes[index + 1]) ++index;
    return index;
}

}  // namespace

std::string ToStringShortenedNumber(double number, std::string_view format) {
    const int magnitude = MagnitudeOf(number);
    if (magnitude == 0) return NumberText(number, "0");
    // 999999 gives index 1 and 999.999, which two decimals round up to "1000.00K" and not "1.00M".
    return NumberText(number / Magnitudes[magnitude], format.empty() ? "0.00" : format) + Suffixes[magnitude];
}

std::string ToStringShortenedNumber(float number, std::string_view format) {
    return ToStringShortenedNumber(static_cast<double>(number), format);
}

std::string ToStringShortenedNumber(int number, std::string_view format) {
    return ToStringShortenedNumber(static_cast<double>(number), format);
}

std::string ToShortString(double value, int decimalPlaces) {
    // The absolute value picks the suffix and the signed one is divided: -1500 gives index 1 and
    // -1.5, so "-1.5K".
    const int magnitude = MagnitudeOf(std::abs(value));
    const std::string pattern = decimalPlaces < 1 ? "0" : "0." + std::string(decimalPlaces, '#');
    return NumberText(value / Magnitudes[magnitude], pattern) + Suffixes[magnitude];
}

std::string ToStringTime(std::int64_t seconds) {
    if (seconds < Hour) return fmt::format("{}m {}s", seconds / Minute, seconds % Minute);
    if (seconds < Day) return fmt::format("{}h {}m {}s", seconds / Hour, seconds % Hour / Minute, seconds % Minute);
    return fmt::format("{}d {}h {}m", seconds / Day, seconds % Day / Hour, seconds % Hour / Minute);
}

std::string ToStringTime(int seconds) {
    if (seconds >= Hour && seconds < Day) return fmt::format("{}h {}m", seconds / Hour, seconds % Hour / Minute);
    // The wide type selects the other overload; a plain int would call this one again without end.
    return ToStringTime(std::int64_t{seconds});
}

std::string ClockText(std::int64_t seconds, bool alwaysHours) {
    seconds = std::max<std::int64_t>(0, seconds);
    if (!alwaysHours && seconds < Hour) return fmt::format("{:02}:{:02}", seconds / Minute, seconds % Minute);
    // Hours do not wrap at 24: 93784 seconds read "26:03:04".
    return fmt::format("{:02}:{:02}:{:02}", seconds / Hour, seconds % Hour / Minute, seconds % Minute);
}

std::string DaysClockText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(0, seconds);
    return fmt::format("{} day(s) {}", seconds / Day, ClockText(seconds % Day));
}

std::string FormatTimeSpan(TimeSpan span) {
    std::string text;
    if (span.Days() > 0) text += fmt::format("{}D ", span.Days());
    // Once a larger unit is written, the smaller ones follow even at 0, so 3605 seconds give "1H
    // 0M 5S".
    if (span.Hours() > 0 || !text.empty()) text += fmt::format("{}H ", span.Hours());
    if (span.Minutes() > 0 || !text.empty()) text += fmt::format("{}M ", span.Minutes());
    return text + fmt::format("{}S", span.Seconds());
}

std::string GetTimeTextFromTimeSpan(TimeSpan span) {
    if (span.Days() != 0) return fmt::format("{}D {}H {}M", span.Days(), span.Hours(), span.Minutes());
    return fmt::format("{}H {}M {}S", span.Hours(), span.Minutes(), span.Seconds());
}

std::string UpperCase(std::string text) {
    for (char& letter : text) letter = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    return text;
}

std::string Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    // Text of blanks alone has no first position, and substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(Blanks) - first + 1));
}

std::string GetTimelineText(int eraIndex) {
    // Both parts count from 1: index 7 gives timeline 7 / 5 + 1 = 2 and era 7 % 5 + 1 = 3.
    return fmt::format("Timeline {}, Era {}", eraIndex / ErasPerTimeline + 1, eraIndex % ErasPerTimeline + 1);
}

std::string UnlocksAtText(int eraIndex, int erasPerTimeline) {
    if (eraIndex <= 0 || erasPerTimeline <= 0) return {};
    return fmt::format("Unlocks at\nTimeline {},\nEra {}", eraIndex / erasPerTimeline + 1,
                       eraIndex % erasPerTimeline + 1);
}

}  // namespace qs::Extentions
