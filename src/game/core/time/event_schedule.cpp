/*
 * Works out when a repeating event runs, and keeps a bounded record of the last cycle noted for
 * each event id. The record travels as text: `Format` writes it and `Parse` rebuilds it through
 * `Record`.
 */
#include "game/core/time/event_schedule.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/base/math.h"

namespace qs {
namespace {

// Counts midnights passed, not spans of 24 hours: from 23:59 to 00:01 the next day is 1.
int WholeDays(DateTime from, DateTime to) { return (to.Date() - from.Date()).Days(); }

}  // namespace

// With start 2, frequency 7 and duration 3, day 10 is in cycle 1 at remainder 1, so that run began
// on day 9 and ends on day 11 at 23:59:59. Day 12 has remainder 3 and gets cycle 2, inactive, from
// day 16.
ScheduleOccurrence CurrentOrNextOccurrence(const TimedEventSchedule& schedule, DateTime anchor, DateTime now) {
    const std::int64_t day = WholeDays(anchor, now), start = schedule.StartDayIndex;
    // At least 1 each, since the frequency divides below; 64 bits keep the products from
    // overflowing an `int`.
    const std::int64_t frequency = std::max(1, schedule.RepearDayFrequency),
                       duration = std::max(1, schedule.DurationDays);
    const auto occurrence = [&](std::int64_t cycle, bool active) {
        const DateTime first = anchor.Date().AddDays(static_cast<double>(start + cycle * frequency));
        return ScheduleOccurrence{static_cast<int>(std::clamp<std::int64_t>(cycle, 0, MaxInt)), first,
                                  first.AddDays(static_cast<double>(duration)).AddSeconds(-1), active};
    };
    if (day < start) return occurrence(0, false);
    const std::int64_t cycle = (day - start) / frequency;
    if ((day - start) % frequency < duration) {
        const ScheduleOccurrence current = occurrence(cycle, true);
        // `end` is exclusive, so the last second of the last day already yields the next cycle.
        if (now < current.end) return current;
    }
    return occurrence(cycle + 1, false);
}

namespace detail {

bool ReadDecimal(std::string_view text, std::size_t& position, int& value) {
    std::size_t end = position;
    if (end < text.size() && text[end] == '-') ++end;
    const std::size_t digits = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == digits) return false;
    // A number too large for an `int` fails here, and `position` stays where it was.
    const auto [last, error] = std::from_chars(text.data() + position, text.data() + end, value);
    if (error != std::errc() || last != text.data() + end) return false;
    position = end;
    return true;
}

int HexNibble(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'a' && character <= 'f') return character - 'a' + 10;
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    return -1;
}

}  // namespace detail

// Reads entries such as "0000002a|3", which is id 42 at cycle 3. The first malformed entry ends
// the reading, and those before it are kept.
void EventSeenRegistry::Parse(std::string_view text) {
    ids_.clear();
    cycles_.clear();
    std::size_t position = 0;
    while (position + 8 <= text.size()) {
        std::uint32_t id = 0;
        bool hex = true;
        for (std::size_t i = 0; i < 8; ++i) {
            const int nibble = detail::HexNibble(text[position + i]);
            hex = hex && nibble >= 0;
            id = id << 4 | static_cast<std::uint32_t>(std::max(0, nibble));
        }
        std::size_t cursor = position + 8;
        int cycle = 0;
        if (!hex || cursor >= text.size() || text[cursor] != '|') return;
        ++cursor;
        if (!detail::ReadDecimal(text, cursor, cycle)) return;
        Record(id, cycle);
        if (cursor < text.size() && text[cursor] == ';') ++cursor;
        position = cursor;
    }
}

void EventSeenRegistry::Record(std::uint32_t stableId, int cycleIndex) {
    const auto known = std::ranges::find(ids_, stableId);
    if (known != ids_.end()) {
        cycles_[known - ids_.begin()] = cycleIndex;
    } else if (std::ssize(ids_) < capacity_) {
        ids_.push_back(stableId);
        cycles_.push_back(cycleIndex);
    }
}

bool EventSeenRegistry::Holds(std::uint32_t stableId, int cycleIndex) const {
    const auto known = std::ranges::find(ids_, stableId);
    return known != ids_.end() && cycles_[known - ids_.begin()] == cycleIndex;
}

std::string EventSeenRegistry::Format() const {
    std::string text;
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (i > 0) text += ';';
        // Padded to eight digits because `Parse` takes exactly eight for an id.
        text += fmt::format("{:08x}|{}", ids_[i], cycles_[i]);
    }
    return text;
}

}  // namespace qs
