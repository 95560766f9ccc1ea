#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "game/core/config/config_row.h"
#include "game/core/time/event_schedule.h"
#include "game/events/event_clock.h"
#include "game/events/growth/growth_event_config.h"

namespace qs {

/// One occurrence of a growth event: from midnight of its first day to 23:59:59 of its last. The empty window has no
/// config. It holds its event by its place in the manager's list, so that panels may keep it.
struct GrowthEventWindow {
    ConfigRow<GrowthEventConfig> Config;
    /// Counted from 0 at the schedule's first day.
    int CycleIndex = 0;
    DateTime StartLocal;
    DateTime EndLocal;

    /// The stable id in the high half, the cycle in the low one.
    std::uint64_t InstanceKey() const;
    bool Contains(DateTime now) const { return StartLocal <= now && now < EndLocal; }
    bool IsValid() const { return static_cast<bool>(Config); }
};

std::uint64_t GrowthInstanceKey(std::uint32_t stableId, int cycleIndex);

/// The occurrence running at `now`, or else the next one to start. None without a config.
struct GrowthOccurrence {
    GrowthEventWindow window;
    bool active = false;
};
std::optional<GrowthOccurrence> CurrentOrNextWindow(ConfigRow<GrowthEventConfig> config, DateTime anchor, DateTime now);

// Day-only readings of a schedule: whole days, the duration unclamped and no last second.
bool IsEventActiveOn(const GrowthEventConfig* config, DateTime anchor, DateTime now);
int RemainingSecondsToEventEnd(const GrowthEventConfig* config, DateTime anchor, DateTime now);
DateTime EventEndDateTime(const GrowthEventConfig* config, DateTime anchor, DateTime now);

/// "End Time: 0 day(s) 05:03:09"
std::string MissionEndTimeText(std::int64_t seconds);
/// "Event Duration: 03/10 00:00 - 03/12 23:59"; with `inclusiveEnd`, an end on a whole minute shows one minute less.
std::string DurationText(const GrowthEventWindow& window, bool inclusiveEnd);

using GrowthWeekdayFlags = WeekdayFlags;
namespace GrowthWeekdayFlagsUtil = WeekdayFlagsUtil;

using GrowthSeenRegistry = EventSeenRegistry;

}  // namespace qs
