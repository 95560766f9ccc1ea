/*
 * Turns server time into day numbers and derives from them which events run and when an occurrence
 * ends. All results rest on the same day index, so schedules and callers must count from the same
 * first day.
 */
#include "game/events/event_calendar.h"

#include "game/core/game_config.h"
#include "game/core/time/time_manager.h"
#include "game/events/timed/timed_event_config.h"

namespace qs::Extentions {
namespace {

// 1 January 2026 is day 0, and 3 January at 18:00 is day 2. Moving this date would shift every
// schedule.
int DayIndex(DateTime moment) { return (moment - DateTime(2026, 1, 1)).Days(); }

/// Days since the current occurrence began.
int DayInCycle(const TimedEventSchedule& schedule, DateTime now) {
    // With start day 10 and a frequency of 7, day 26 gives 16 % 7 = 2, the third day of an
    // occurrence.
    const int days = DayIndex(now) - schedule.StartDayIndex;
    return schedule.RepearDayFrequency == 0 ? days : days % schedule.RepearDayFrequency;
}

}  // namespace

std::vector<const TimedEventConfig*> GetLiveTimedEventConfigs() {
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    std::vector<const TimedEventConfig*> live;
    for (const TimedEventConfig& event : Config().timedEventConfigs) {
        const TimedEventSchedule& schedule = event.Schedule;
        // The start must be checked too: before it the day in the cycle can be negative, which
        // would pass as below the duration.
        if (DayIndex(now) >= schedule.StartDayIndex && DayInCycle(schedule, now) < schedule.DurationDays) {
            live.push_back(&event);
        }
    }
    return live;
}

DateTime GetEventEndDateTime(const TimedEventSchedule& schedule) {
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    // On day 2 of a 3-day event this adds 1 and gives the coming midnight; on day 5 it adds -2, a
    // midnight already past.
    return now.Date().AddDays(schedule.DurationDays - DayInCycle(schedule, now));
}

int GetRemainingSecondToTheEventEnd(const TimedEventSchedule& schedule) {
    return SaturateToInt((GetEventEndDateTime(schedule) - TimeManager::GetCurrentServerDateTime()).TotalSeconds());
}

int GetStartDayForDate(DateTime dateTime, int recursion) {
    const int days = DayIndex(dateTime.Date());
    // The test for 0 also keeps the remainder from dividing by zero.
    return recursion == 0 ? days : days % recursion;
}

}  // namespace qs::Extentions
