#include "game/events/event_clock.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/core/util/texts.h"

namespace qs {

std::int64_t GetSecondsUntil(DateTime target, DateTime now) {
    return target <= now ? 0 : (target - now).ticks / TimeSpan::TicksPerSecond;
}

BrokenDownSeconds BreakDownSeconds(std::int64_t total) {
    total = std::max<std::int64_t>(0, total);
    return {total / 86400, static_cast<int>(total % 86400 / 3600), static_cast<int>(total % 3600 / 60),
            static_cast<int>(total % 60)};
}

// Unlike `DaysClockText` of the missions and the gacha, the packs' countdown leaves the days out below a day and
// writes them without a space, "End Time: 2day(s) 05:03:09", as the pack panels show it.
std::string PackEndTimeText(std::int64_t seconds) {
    const BrokenDownSeconds parts = BreakDownSeconds(seconds);
    const std::string days = parts.days > 0 ? fmt::format("{}day(s) ", parts.days) : "";
    return "End Time: " + days + Extentions::ClockText(seconds % 86400);
}

namespace WeekdayFlagsUtil {

WeekdayFlags FromSystemDayOfWeek(int day) {
    if (day < 0 || day > 6) return WeekdayFlags::None;
    return day == 0 ? WeekdayFlags::Sunday : static_cast<WeekdayFlags>(1 << (day - 1));
}

WeekdayFlags FromIndexMonday0(int index) {
    if (index < 0 || index > 6) return WeekdayFlags::None;
    return static_cast<WeekdayFlags>(1 << index);
}

bool Contains(WeekdayFlags mask, int systemDay) {
    return (static_cast<int>(mask) & static_cast<int>(FromSystemDayOfWeek(systemDay))) != 0;
}

}  // namespace WeekdayFlagsUtil
}  // namespace qs
