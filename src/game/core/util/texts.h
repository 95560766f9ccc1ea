#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace qs::Extentions {

/// "999", "1.50K", "2.50M". The suffix is chosen before rounding, and ends at B for an int and at T for the others.
std::string ToStringShortenedNumber(int number, std::string_view format = "0.00");
std::string ToStringShortenedNumber(float number, std::string_view format = "0.00");
std::string ToStringShortenedNumber(double number, std::string_view format = "0.00");
/// Without trailing zeros, and for negative numbers too: "1.2K", "1M", "-1.5K".
std::string ToShortString(double value, int decimalPlaces = 1);

/// "2m 5s", "1h 2m", "1d 0h 0m".
std::string ToStringTime(int seconds);
/// As for an int, but hours come with seconds: "1h 2m 5s".
std::string ToStringTime(std::int64_t seconds);
/// A clock's "01:02:05", whose hours run past a day; below an hour "02:05" unless `alwaysHours`. Less than 0 reads
/// as 0.
std::string ClockText(std::int64_t seconds, bool alwaysHours = true);
/// "2 day(s) 05:03:09", and "0 day(s) 00:00:59" below a day. Less than 0 reads as 0.
std::string DaysClockText(std::int64_t seconds);
/// "59S", "1H 0M 5S", "2D 0H 0M 1S".
std::string FormatTimeSpan(TimeSpan span);
/// "0H 0M 59S", "2D 0H 0M".
std::string GetTimeTextFromTimeSpan(TimeSpan span);
/// "Timeline 2, Era 3".
std::string GetTimelineText(int eraIndex);
/// "Unlocks at\nTimeline 2,\nEra 3" for eras of the given count per timeline, or nothing for an era index of 0 or
/// less.
std::string UnlocksAtText(int eraIndex, int erasPerTimeline);

/// Changes only the letters a to z.
std::string UpperCase(std::string text);

/// Without the spaces, tabs and line breaks at either end.
std::string Trimmed(std::string_view text);

}  // namespace qs::Extentions
