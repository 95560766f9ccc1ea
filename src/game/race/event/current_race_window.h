#pragma once

#include "game/core/time/race_event_window.h"

namespace qs {

/// The race that is on now: the leaderboard's, else the schedule's first. Invalid when there is none.
RaceEventWindow CurrentRaceWindow();

}  // namespace qs
