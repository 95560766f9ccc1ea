#pragma once

#include <boost/describe/enum.hpp>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qs {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    // These saturate at a length beyond the whole calendar.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }

    // The fields of "2 days, 03:04:05", each truncated toward zero.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;

    std::int64_t ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
BOOST_DESCRIBE_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

/// A date and a time of day, without a zone, as ticks of 100 ns from 0001-01-01. Arithmetic stops at the ends of the
/// calendar (the years 1 and 9999).
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    /// The smallest date-time.
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Min() { return {}; }
    static DateTime Max() { return FromTicks(MaxTicks); }
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static int DaysInMonth(int year, int month);

    /// Reads "2026-03-10", "2026-03-10 12:00:00" or ISO 8601 with fraction and zone; a time with a zone comes back as
    /// UTC.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads exactly the pattern (see `Format`).
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    /// Fills yyyy, MM, dd, HH, mm, ss and f to fffffff; any other character stands for itself.
    std::string Format(std::string_view pattern) const;
    /// ISO 8601 with every tick, for a time that is `zoneOffset` ahead of UTC: "2026-03-10T13:00:00.0000000+01:00", or
    /// "...Z" without one.
    std::string FormatRoundTrip(std::optional<TimeSpan> zoneOffset = std::nullopt) const;

    std::int64_t Ticks() const { return ticks_; }
    std::int64_t UnixSeconds() const;
    std::int64_t UnixMilliseconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DayOfWeek Weekday() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {ticks_ % TimeSpan::TicksPerDay}; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// Keeps the day of the month, or takes the month's last where it is shorter.
    DateTime AddMonths(int months) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {ticks_ - other.ticks_}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace qs
