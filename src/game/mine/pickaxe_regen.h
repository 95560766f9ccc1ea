#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qs {

/// How pickaxes come back over time.
struct PickaxeRegenSettings {
    int pickaxeMax = 50;
    int pickaxeRegenAmount = 1;
    double pickaxeRegenIntervalSec = 600;
    bool pickaxeRegenWhileOffline = true;
};

/// The refill's clock: `stamp` is the server time, in Unix seconds, from which the current interval counts.
class PickaxeRegenClock {
public:
    static constexpr const char* StampKey = "Pickaxe_LastRegenUnix_V1";

    /// What a tick did.
    struct Tick {
        /// Pickaxes to add now.
        int add = 0;
        /// The stamp is to be stored.
        bool saveStamp = false;
    };

    PickaxeRegenSettings settings;
    double stamp = 0;

    /// The pickaxes that `ticks` intervals give, up to the cap; the stamp moves on by the intervals when any are given.
    int GrantTicks(int balance, std::int64_t ticks);
    /// At start-up: every whole interval since the stamp, when the time away counts. A started interval carries over.
    int CatchUp(int balance, double now);
    /// Once a second. Every whole interval since the stamp, after which the count starts afresh from now.
    Tick OnSecond(int balance, double now);

    bool ShowsCountdown(int balance) const;
    /// Seconds until the next pickaxe.
    double Remaining(double now) const;
};

/// Whole intervals in `elapsed`; none for an interval of 0 or less.
std::int64_t WholeIntervals(double elapsed, double interval);
/// "10:00" below an hour, "1:02:05" from one, rounding up to the next whole second.
std::string FormatCountdown(double seconds);
/// None for text that is not a finite number.
std::optional<double> ParseStamp(std::string_view text);
std::string StampText(double stamp);

}  // namespace qs
