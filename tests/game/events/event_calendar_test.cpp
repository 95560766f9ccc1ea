/*
 * Checks the day arithmetic of event schedules by moving the clock, counting the live events and
 * asking when the current run ends.
 */
#include "game/events/event_calendar.h"

#include "engine/base/time.h"
#include "game/core/core_test.h"
#include "game/core/game_config.h"
#include "game/events/timed/timed_event_config.h"

namespace qs {
namespace {

using GameClock = CoreTest;

TEST_F(GameClock, EventsRunOnTheirDaysOfTheCalendar) {
    const TimedEventSchedule weekly{70, 7, 3};
    Config().timedEventConfigs.Rows() = {{.Schedule = weekly}, {.Schedule = {72, 0, 2}}};

    for (const auto& [day, live] : {std::pair{69, 0}, {70, 1}, {72, 2}, {73, 1}, {74, 0}, {77, 1}, {79, 1}}) {
        // The clock stays at 23:00 on day 79 for the checks below: the run of days 77 to 79 ends
        // at midnight, 3600 seconds later.
        Clock::Set(DateTime(2026, 1, 1, 23).AddDays(day));
        EXPECT_EQ(Count(Extentions::GetLiveTimedEventConfigs()), live) << "day " << day;
    }
    EXPECT_EQ(Extentions::GetEventEndDateTime(weekly), DateTime(2026, 3, 22));
    EXPECT_EQ(Extentions::GetRemainingSecondToTheEventEnd(weekly), 3600);
    // 15 March is day 73 counted from 1 January, and 73 modulo 7 is 3.
    EXPECT_EQ(Extentions::GetStartDayForDate(DateTime(2026, 3, 15, 9), 7), 3);
}

}  // namespace
}  // namespace qs
