#pragma once

#include "game/core/time/timed_event_schedule.h"

namespace qs {

/// One timed event.
// TODO(events/timed): its name, pictures, action and rewards.
struct TimedEventConfig {
    TimedEventSchedule Schedule;
};
BOOST_DESCRIBE_STRUCT(TimedEventConfig, (), (Schedule))

}  // namespace qs
