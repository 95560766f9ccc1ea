#pragma once

#include <vector>

#include "engine/base/date_time.h"
#include "game/core/time/timed_event_schedule.h"

namespace qs {

struct TimedEventConfig;

// The calendar of the timed and growth events, on the server clock. A schedule with a frequency of 0 runs once.
namespace Extentions {

/// Those that run today, in the configuration's order. They last as long as the scene.
std::vector<const TimedEventConfig*> GetLiveTimedEventConfigs();
/// The midnight that ends the current occurrence, whether or not it still runs.
DateTime GetEventEndDateTime(const TimedEventSchedule& schedule);
int GetRemainingSecondToTheEventEnd(const TimedEventSchedule& schedule);
/// The day of a date in a cycle of `recursion` days; with 0, its day index.
int GetStartDayForDate(DateTime dateTime, int recursion);

}  // namespace Extentions

}  // namespace qs
