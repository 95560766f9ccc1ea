#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "game/core/time/timed_event_schedule.h"

// What the events that repeat on a day schedule share: their occurrences, and the record of the last occurrence that
// the player entered.
namespace qs {

/// One occurrence of a schedule: from midnight of its first day up to, not including, 23:59:59 of its last.
struct ScheduleOccurrence {
    /// Counted from 0 at the schedule's first day.
    int cycleIndex = 0;
    DateTime start;
    DateTime end;
    bool active = false;
};

/// The occurrence running at `now`, or else the next one to start. Whole days count from `anchor`'s date; a frequency
/// or a duration below one day counts as one.
ScheduleOccurrence CurrentOrNextOccurrence(const TimedEventSchedule& schedule, DateTime anchor, DateTime now);

/// The last occurrence entered of each event: "1a2b3c4d|5;0000002a|0".
class EventSeenRegistry {
public:
    explicit EventSeenRegistry(int capacity = 0) : capacity_(capacity) {}

    /// Keeps the entries before the first one that cannot be read.
    void Parse(std::string_view text);
    /// Replaces the cycle of a known id; a new id is dropped once the registry is full.
    void Record(std::uint32_t stableId, int cycleIndex);
    bool Holds(std::uint32_t stableId, int cycleIndex) const;
    std::string Format() const;
    int Count() const { return static_cast<int>(ids_.size()); }

private:
    int capacity_ = 0;
    std::vector<std::uint32_t> ids_;
    std::vector<int> cycles_;
};

namespace detail {
/// An optional '-' and at least one digit; a number beyond int32 is no number.
bool ReadDecimal(std::string_view text, std::size_t& position, int& value);
int HexNibble(char character);
}  // namespace detail

}  // namespace qs
