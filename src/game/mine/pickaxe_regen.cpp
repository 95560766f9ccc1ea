/*
 * Reckons the pickaxes that come back from a stamp, the moment the wait is counted from. CatchUp
 * covers time away and OnSecond the running game, both through GrantTicks, which keeps to the cap.
 * The caller has to add the result to the stock and save the stamp.
 */
#include "game/mine/pickaxe_regen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "game/persistence/saved_keys.h"

namespace qs {

std::int64_t WholeIntervals(double elapsed, double interval) {
    // Written as negations so that a NaN gives 0 too.
    if (!(interval > 0) || !(elapsed >= interval)) return 0;
    const double ticks = std::floor(elapsed / interval);
    // Converting a double too large for the integer would be undefined, so it is capped first.
    return ticks >= 9e18 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(ticks);
}

int PickaxeRegenClock::GrantTicks(int balance, std::int64_t ticks) {
    if (ticks <= 0 || balance >= settings.pickaxeMax) return 0;
    const std::int64_t room = std::max<std::int64_t>(0, std::int64_t{settings.pickaxeMax} - balance);
    const std::int64_t amount = settings.pickaxeRegenAmount;
    // Once there are as many ticks as room, the room is filled without multiplying, which keeps
    // the product small. With room for 10, 4 ticks of 3 give 10, not 12.
    const auto add = static_cast<int>(amount <= 0 ? 0 : ticks >= room ? room : std::min(room, ticks * amount));
    // Moves by whole intervals, so CatchUp keeps the remainder.
    if (add > 0) stamp += settings.pickaxeRegenIntervalSec * static_cast<double>(ticks);
    return add;
}

int PickaxeRegenClock::CatchUp(int balance, double now) {
    if (!settings.pickaxeRegenWhileOffline || balance >= settings.pickaxeMax) return 0;
    return GrantTicks(balance, WholeIntervals(std::max(0.0, now - stamp), settings.pickaxeRegenIntervalSec));
}

PickaxeRegenClock::Tick PickaxeRegenClock::OnSecond(int balance, double now) {
    if (settings.pickaxeRegenIntervalSec <= 0) return {};
    if (balance >= settings.pickaxeMax) {
        // Time spent at the cap earns nothing; the first use starts a full wait.
        stamp = now;
        return {};
    }
    Tick tick;
    const double elapsed = now - stamp;
    // True when exactly 0, 10, 20 and so on seconds have passed.
    tick.saveStamp = std::fmod(elapsed, 10.0) == 0;
    if (const std::int64_t ticks = WholeIntervals(elapsed, settings.pickaxeRegenIntervalSec); ticks > 0) {
        tick.add = GrantTicks(balance, ticks);
        stamp = now;
        tick.saveStamp = true;
    }
    return tick;
}

bool PickaxeRegenClock::ShowsCountdown(int balance) const {
    return balance < settings.pickaxeMax && settings.pickaxeRegenIntervalSec > 0;
}

double PickaxeRegenClock::Remaining(double now) const {
    return std::max(0.0, settings.pickaxeRegenIntervalSec - std::max(0.0, now - stamp));
}

// Unlike `ClockText`, it counts a part of a second as a whole one and writes the hours without a leading zero: the
// mine's countdown reads 10:00 and 1:02:05.
std::string FormatCountdown(double seconds) {
    const auto s = static_cast<std::int64_t>(std::ceil(std::max(seconds, 0.0)));
    if (s < 3600) return fmt::format("{:02}:{:02}", s % 3600 / 60, s % 60);
    return fmt::format("{}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

std::optional<double> ParseStamp(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, infinities and NaN are refused.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string StampText(double stamp) { return fmt::format("{}", stamp); }

namespace {

const SavedKey SavedKeys[] = {SavedKey::Carried({"PickaxeLastRegenUnixV1", PickaxeRegenClock::StampKey, ""})};

}  // namespace

}  // namespace qs
