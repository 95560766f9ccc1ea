#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

namespace qs::backend {

/// One run of the race tournament, in Unix seconds. It is over at `end`.
struct RaceSchedule {
    int id = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
};

/// When the race runs, in whole days from an anchor date. Its first cycle has the schedule id 1.
struct RaceCalendar {
    /// A cycle ends with the last second of its last day, or when the next one starts.
    RaceSchedule Schedule(int id) const;
    /// The latest that has started; before the first, the first.
    RaceSchedule At(std::int64_t now) const;

    int tournamentId = 1;
    DateTime anchor{2026, 1, 1};
    int startDay = 0;
    int repeatDays = 1;
    int durationDays = 1;
};

}  // namespace qs::backend
