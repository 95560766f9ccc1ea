#include "engine/base/clock.h"

#include <chrono>
#include <ctime>

#include "engine/base/context.h"
#include "engine/base/time.h"

namespace qs::Clock {
namespace {

struct Steering {
    /// What a set clock would have read at the launch.
    std::optional<DateTime> launchTime;
    std::optional<TimeSpan> zone;
};

}  // namespace

DateTime UtcNow() {
    if (const auto launchTime = Slot<Steering>().launchTime) return launchTime->AddSeconds(Time::RealNow());
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

DateTime LocalNow() { return ToLocal(UtcNow()); }

TimeSpan ZoneOffset(DateTime utc) {
    if (const auto zone = Slot<Steering>().zone) return *zone;
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan{};
}

DateTime ToLocal(DateTime utc) { return utc + ZoneOffset(utc); }

// The offset depends on the instant sought; the second look corrects a first guess that lay across a change of it.
DateTime ToUtc(DateTime local) { return local - ZoneOffset(local - ZoneOffset(local)); }

void Set(DateTime utc) { Slot<Steering>().launchTime = utc.AddSeconds(-Time::RealNow()); }

void Advance(TimeSpan span) { Set(UtcNow() + span); }

void SetZone(std::optional<TimeSpan> offset) { Slot<Steering>().zone = offset; }

}  // namespace qs::Clock
