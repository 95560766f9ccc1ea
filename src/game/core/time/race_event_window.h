#pragma once

#include <cstdint>

#include "engine/base/date_time.h"
#include "game/core/time/timed_event_schedule.h"

namespace qs {

/// One recurring race.
struct RaceEventConfig {
    /// The game's one race, which the local backend's tournament follows too.
    static constexpr const char* Asset = "data/race_event.json";

    TimedEventSchedule Schedule;
    /// Names it in saves.
    std::uint32_t StableId = 0;
};
BOOST_DESCRIBE_STRUCT(RaceEventConfig, (), (Schedule, StableId))

/// One cycle of a race.
struct RaceEventWindow {
    const RaceEventConfig* Config = nullptr;
    int CycleIndex = 0;
    DateTime StartLocal;
    DateTime EndLocal;

    bool IsValid() const { return Config != nullptr; }
    bool Contains(DateTime now) const { return StartLocal <= now && now < EndLocal; }
};

}  // namespace qs
