#pragma once

#include <string>
#include <vector>

#include "services/local_backend/race_calendar.h"

namespace qs::backend {

/// A computer player on the race board.
struct Rival {
    std::string socialId;
    std::string name;
    std::string country;
    std::string picture;
    int score = 0;
};

/// The rivals of a schedule as they stand at that time. Who does well differs from one schedule to the next; a score
/// never falls, and stays once the schedule has ended.
std::vector<Rival> RivalsAt(const RaceSchedule& schedule, std::int64_t now);

}  // namespace qs::backend
