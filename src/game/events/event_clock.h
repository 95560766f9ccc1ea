#pragma once

#include <cstdint>
#include <string>

#include "engine/base/date_time.h"

namespace qs {

// What the live events share of the server clock: countdowns and weekdays.

/// Whole seconds, 0 when the target is not later.
std::int64_t GetSecondsUntil(DateTime target, DateTime now);

struct BrokenDownSeconds {
    std::int64_t days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};
/// A negative total counts as 0.
BrokenDownSeconds BreakDownSeconds(std::int64_t total);

/// "End Time: 2day(s) 05:03:09"; the days only when there are some.
std::string PackEndTimeText(std::int64_t seconds);

/// Days of the week as bits, Monday the lowest.
enum class WeekdayFlags : std::uint8_t {
    None = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 4,
    Thursday = 8,
    Friday = 16,
    Saturday = 32,
    Sunday = 64,
    Weekdays = 31,
    Weekend = 96,
    All = 127,
};

namespace WeekdayFlagsUtil {
/// Sunday 0 to Saturday 6; None for anything else.
WeekdayFlags FromSystemDayOfWeek(int day);
/// Monday 0 to Sunday 6; None for anything else.
/// Nothing in the game counts from Monday yet; tests do.
WeekdayFlags FromIndexMonday0(int index);
/// Nothing in the game asks yet; tests do.
bool Contains(WeekdayFlags mask, int systemDay);
}  // namespace WeekdayFlagsUtil

}  // namespace qs
