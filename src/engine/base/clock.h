#pragma once

#include <optional>

#include "engine/base/date_time.h"

/// The device's wall clock and zone. It is the system's until a test or the playtest driver sets it.
namespace qs::Clock {

DateTime UtcNow();
DateTime LocalNow();
/// How far the device's zone is ahead of UTC at that instant.
TimeSpan ZoneOffset(DateTime utc);
DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);

/// From here on the clock reads `utc` plus the real time of the frames since.
void Set(DateTime utc);
/// Moves the clock without frames.
void Advance(TimeSpan span);
/// Replaces the system's zone by a fixed offset from UTC.
void SetZone(std::optional<TimeSpan> offset);

}  // namespace qs::Clock
