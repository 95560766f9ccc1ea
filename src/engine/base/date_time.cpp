/*
 * Keeps a date-time as a count of ticks since the start of year 1 and converts it to and from
 * calendar fields and text. Days go through `std::chrono`, whose count starts in 1970, hence the
 * shift by `UnixEpochDay`. Parsing and formatting walk the same patterns run by run, with `Fields`
 * between text and ticks. Sums are clamped to the valid range by `FromTicks`, whereas the
 * constructor throws and parsing returns nothing for fields that do not exist.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/base/number_text.h"

namespace qs {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t UnixEpochDay = 719'162;
constexpr std::int64_t UnixEpochTicks = UnixEpochDay * TimeSpan::TicksPerDay;
constexpr int LastYear = 9999;
constexpr std::size_t FractionDigits = 7;
constexpr std::string_view Digits = "0123456789";

/// Whole units are counted apart from the fraction, so that they stay exact however many there are.
TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    if (std::isnan(count)) return {};
    // One unit beyond the whole range is enough for any sum to reach its end, and it keeps huge or
    // infinite counts within what the cast can hold.
    const auto limit = static_cast<double>(DateTime::MaxTicks / ticksPerUnit + 1);
    double whole = 0;
    // Both parts take the sign of the count: -1.5 becomes -1 and -0.5.
    const double fraction = std::modf(std::clamp(count, -limit, limit), &whole);
    return {static_cast<std::int64_t>(whole) * ticksPerUnit +
            std::llround(fraction * static_cast<double>(ticksPerUnit))};
}

/// A date-time taken apart, as patterns see it.
struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    bool Exists() const {
        // The month is checked before `DaysInMonth` is asked about it.
        return year >= 1 && year <= LastYear && month >= 1 && month <= 12 && day >= 1 &&
               day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
               second >= 0 && second < 60;
    }

    // Null for all other characters: callers treat 'f' as the fraction and the rest as literal
    // text. Case matters, as 'M' is the month and 'm' the minute.
    int* ForLetter(char letter) {
        switch (letter) {
            case 'y': return &year;
            case 'M': return &month;
            case 'd': return &day;
            case 'H': return &hour;
            case 'm': return &minute;
            case 's': return &second;
            default: return nullptr;
        }
    }
};

chrono::year_month_day CivilDate(DateTime time) {
    return chrono::sys_days(chrono::days(time.Ticks() / TimeSpan::TicksPerDay - UnixEpochDay));
}

/// Removes and returns the first `count` characters, or all there are.
std::string_view Take(std::string_view& text, std::size_t count) {
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

// Takes the leading run of one repeated character, so "yyyy-MM" yields "yyyy", "-" and "MM" in
// turn. The pattern must not be empty.
std::string_view TakeRun(std::string_view& pattern) {
    return Take(pattern, pattern.find_first_not_of(pattern.front()));
}

TimeSpan ParseFraction(std::string_view digits) {
    std::string padded(digits);
    // Seven digits count ticks directly: "5" becomes "5000000", half a second. Further digits are
    // cut off.
    padded.resize(FractionDigits, '0');
    return {ParseNumber<std::int64_t>(padded).value_or(0)};
}

/// "", "Z" or "+01:00".
std::optional<TimeSpan> ParseZone(std::string_view text) {
    if (text.empty() || text == "Z") return TimeSpan{};
    const auto offset = DateTime::ParseExact(text.substr(1), "HH:mm");
    if (!offset || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    return text[0] == '+' ? offset->TimeOfDay() : -offset->TimeOfDay();
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }

TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }

TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }

TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour); }

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Fields{year, month, day, hour, minute, second}.Exists()) {
        throw std::out_of_range(
            fmt::format("no such date-time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    // Dates before 1970 have negative day counts, which the shift brings up to 0 or more.
    ticks_ = (date.time_since_epoch().count() + UnixEpochDay) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime time;
    time.ticks_ = std::clamp<std::int64_t>(ticks, 0, MaxTicks);
    return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return FromTicks(UnixEpochTicks).AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return FromTicks(UnixEpochTicks) + TimeSpan::FromMilliseconds(static_cast<double>(milliseconds));
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

// Eats the text from the front: date, separator, time, fraction, zone. A date alone means
// midnight. "2024-05-01T12:00:00.5+02:00" becomes 10:00:00.5 on that day, since the zone's offset
// is subtracted to reach UTC.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view DatePattern = "yyyy-MM-dd";
    constexpr std::string_view TimePattern = "HH:mm:ss";
    const auto date = ParseExact(Take(text, DatePattern.size()), DatePattern);
    if (!date || text.empty()) return date;
    const std::string_view separator = Take(text, 1);
    const auto time = ParseExact(Take(text, TimePattern.size()), TimePattern);
    if (!time || (separator != "T" && separator != " ")) return std::nullopt;
    TimeSpan fraction;
    // The search starts after the dot, which `substr` then drops.
    if (text.starts_with('.')) fraction = ParseFraction(Take(text, text.find_first_not_of(Digits, 1)).substr(1));
    const auto zone = ParseZone(text);
    if (!zone) return std::nullopt;
    return *date + (time->TimeOfDay() + fraction - *zone);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    // Each pattern character stands for exactly one character of text, so the lengths must agree.
    if (text.size() != pattern.size()) return std::nullopt;
    Fields fields;
    TimeSpan fraction;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const std::string_view piece = Take(text, run.size());
        int* const field = fields.ForLetter(run[0]);
        const bool numeric = field || run[0] == 'f';
        // Checking for digits alone keeps out signs and spaces; a literal run must match as it
        // stands.
        if (numeric ? piece.find_first_not_of(Digits) != std::string_view::npos : piece != run) return std::nullopt;
        // A number too large for an `int` becomes -1, which `Exists` rejects below.
        if (field) *field = ParseNumber<int>(piece).value_or(-1);
        if (run[0] == 'f') fraction = ParseFraction(piece);
    }
    if (!fields.Exists()) return std::nullopt;
    return DateTime(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second) + fraction;
}

std::string DateTime::Format(std::string_view pattern) const {
    Fields fields{Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (const int* field = fields.ForLetter(run[0])) {
            // The run's length is a minimum width: hour 9 gives "9" for "H" and "09" for "HH", but
            // "yy" still writes all of 2024.
            text += fmt::format("{:0{}}", *field, run.size());
        } else if (run[0] == 'f') {
            // Cut, not rounded: 1,239,999 ticks under "fff" give "123".
            text += fmt::format("{:0{}}", ticks_ % TimeSpan::TicksPerSecond, FractionDigits).substr(0, run.size());
        } else {
            text += run;
        }
    }
    return text;
}

std::string DateTime::FormatRoundTrip(std::optional<TimeSpan> zoneOffset) const {
    const std::string time = Format("yyyy-MM-ddTHH:mm:ss.fffffff");
    if (!zoneOffset) return time + "Z";
    // The offset is written as a time of day, with its sign as a literal in the pattern: -90
    // minutes gives "-01:30". It does not shift the time before it.
    return time + FromTicks(std::abs(zoneOffset->ticks)).Format(zoneOffset->ticks < 0 ? "-HH:mm" : "+HH:mm");
}

std::int64_t DateTime::UnixSeconds() const {
    // Dividing before subtracting rounds down on both sides of 1970: half a second before the
    // epoch gives -1, where dividing the difference would give 0.
    return ticks_ / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::UnixMilliseconds() const {
    return ticks_ / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const { return static_cast<int>(CivilDate(*this).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(*this).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(*this).day())); }

// Relies on `DayOfWeek` counting from Sunday as 0.
DayOfWeek DateTime::Weekday() const { return static_cast<DayOfWeek>(chrono::weekday(CivilDate(*this)).c_encoding()); }

DateTime DateTime::AddMonths(int months) const {
    // Months counted from year 0, so that carrying is plain division. One month after 31 January
    // 2024 is 24289: year 2024, remainder 1, thus February, where the day drops to 29.
    const std::int64_t index = std::int64_t{Year()} * 12 + (Month() - 1) + months;
    if (index / 12 < 1) return Min();
    if (index / 12 > LastYear) return Max();
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The span is clamped before the addition as well, so that the sum cannot overflow before
    // `FromTicks` sees it.
    return FromTicks(ticks_ + std::clamp(span.ticks, -MaxTicks, MaxTicks));
}

}  // namespace qs
