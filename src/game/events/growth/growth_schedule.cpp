/*
 * Works out when a growth event runs and how its times read on screen. CurrentOrNextWindow turns a
 * schedule into one numbered occurrence, and InstanceKey identifies it. The day-only functions
 * count days from the anchor, less the start day, and take them modulo the repeat.
 */
#include "game/events/growth/growth_schedule.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "engine/base/math.h"
#include "game/core/util/texts.h"

namespace qs {
namespace {

// Clock times are dropped: from 23:59 to 00:01 the next day is 1 day.
int WholeDays(DateTime from, DateTime to) { return (to.Date() - from.Date()).Days(); }

}  // namespace

std::uint64_t GrowthInstanceKey(std::uint32_t stableId, int cycleIndex) {
    // Id 5 and cycle 2 give 21474836482. The unsigned cast keeps a negative cycle from spreading
    // its sign into the id's half.
    return static_cast<std::uint64_t>(stableId) << 32 | static_cast<std::uint32_t>(cycleIndex);
}

std::uint64_t GrowthEventWindow::InstanceKey() const {
    return GrowthInstanceKey(Config ? Config->StableId() : 0, CycleIndex);
}

std::optional<GrowthOccurrence> CurrentOrNextWindow(ConfigRow<GrowthEventConfig> config, DateTime anchor,
                                                    DateTime now) {
    if (!config) return std::nullopt;
    const ScheduleOccurrence occurrence = CurrentOrNextOccurrence(config->Schedule, anchor, now);
    return GrowthOccurrence{{config, occurrence.cycleIndex, occurrence.start, occurrence.end}, occurrence.active};
}

bool IsEventActiveOn(const GrowthEventConfig* config, DateTime anchor, DateTime now) {
    if (!config) return false;
    const TimedEventSchedule& schedule = config->Schedule;
    const int days = WholeDays(anchor, now) - schedule.StartDayIndex;
    // Repeating every 7 days for 3, day 8 is active (8 % 7 = 1) and day 10 is not (3). The floor
    // of 1 avoids a division by zero.
    return days >= 0 && days % std::max(1, schedule.RepearDayFrequency) < schedule.DurationDays;
}

int RemainingSecondsToEventEnd(const GrowthEventConfig* config, DateTime anchor, DateTime now) {
    if (!config) return 0;
    const TimedEventSchedule& schedule = config->Schedule;
    const int days = WholeDays(anchor, now) - schedule.StartDayIndex;
    if (days < 0) return 0;
    // On day 8 of that schedule 2 days are left, so the end is 23:59:59 tomorrow.
    const int left = schedule.DurationDays - days % std::max(1, schedule.RepearDayFrequency);
    if (left <= 0) return 0;
    return SaturateToInt(static_cast<double>(GetSecondsUntil(now.Date().AddDays(left).AddSeconds(-1), now)));
}

DateTime EventEndDateTime(const GrowthEventConfig* config, DateTime anchor, DateTime now) {
    if (!config) return DateTime::Min();
    const TimedEventSchedule& schedule = config->Schedule;
    const int days = WholeDays(anchor, now) - schedule.StartDayIndex;
    // Before the first day, this gives the end of the first occurrence.
    if (days < 0) {
        return anchor.Date()
            .AddDays(static_cast<double>(schedule.StartDayIndex) + schedule.DurationDays)
            .AddSeconds(-1);
    }
    const int left = schedule.DurationDays - days % std::max(1, schedule.RepearDayFrequency);
    return now.Date().AddDays(left).AddSeconds(-1);
}

std::string MissionEndTimeText(std::int64_t seconds) { return "End Time: " + Extentions::DaysClockText(seconds); }

std::string DurationText(const GrowthEventWindow& window, bool inclusiveEnd) {
    DateTime end = window.EndLocal;
    // An end at 03/13 00:00 shows as 03/12 23:59, while 23:59:59 is left alone.
    if (inclusiveEnd && end.Ticks() % TimeSpan::TicksPerMinute == 0) end = end.AddSeconds(-60);
    return fmt::format("Event Duration: {} - {}", window.StartLocal.Format("MM/dd HH:mm"), end.Format("MM/dd HH:mm"));
}

}  // namespace qs
