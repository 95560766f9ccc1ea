/*
 * Computes race cycles from the anchor date by arithmetic alone, so nothing about them is stored.
 */
#include "services/local_backend/race_calendar.h"

#include <algorithm>

namespace qs::backend {
namespace {

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

// At least one day, so `At` cannot divide by zero.
std::int64_t Length(int days) { return std::max(1, days) * SecondsPerDay; }

}  // namespace

RaceSchedule RaceCalendar::Schedule(int id) const {
    const std::int64_t start = anchor.UnixSeconds() + startDay * SecondsPerDay + (id - 1) * Length(repeatDays);
    // Three days repeated every two give min(259199, 172800), which is the next start.
    return {id, start, start + std::min(Length(durationDays) - 1, Length(repeatDays))};
}

RaceSchedule RaceCalendar::At(std::int64_t now) const {
    const std::int64_t elapsed = std::max<std::int64_t>(0, now - Schedule(1).start);
    return Schedule(1 + static_cast<int>(elapsed / Length(repeatDays)));
}

}  // namespace qs::backend
