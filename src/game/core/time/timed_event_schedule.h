#pragma once

#include <boost/describe.hpp>

namespace qs {

/// When an event runs, in days from 1 January 2026.
struct TimedEventSchedule {
    int StartDayIndex = 0;
    /// Days from one start to the next.
    int RepearDayFrequency = 1;
    int DurationDays = 3;
};
BOOST_DESCRIBE_STRUCT(TimedEventSchedule, (), (StartDayIndex, RepearDayFrequency, DurationDays))

}  // namespace qs
