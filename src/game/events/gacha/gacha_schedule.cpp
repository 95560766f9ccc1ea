/*
 * Works out when a gacha event is open. Dates become week indexes counted from a week zero, the
 * start week and repeat pick the weeks that count, and the weekday mask is reduced to one run of
 * days; week and run together give a window's start and end. The window finders all build through
 * TryBuildWindowForWeek, so an unscheduled week or a window without length is refused in one
 * place. No state is kept here: the caller passes `now` and the week zero, and both must come from
 * the same clock.
 */
#include "game/events/gacha/gacha_schedule.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/base/math.h"
#include "game/core/asset_kinds.h"

namespace qs {

constexpr std::string_view GachaEventsPath = "data/gacha_events.json";
const AssetKind AssetKinds[] = {AssetKind::List<GachaEventConfig>(GachaEventsPath)};

const std::vector<GachaEventConfig>& AllGachaEvents() {
    return LoadAsset<std::vector<GachaEventConfig>>(GachaEventsPath);
}

std::uint64_t GachaInstanceKey(std::uint32_t stableId, int weekIndex) {
    // The cast to 32 unsigned bits keeps a negative week from spreading its sign over the id: id 5
    // with week -1 gives 0x00000005FFFFFFFF.
    return static_cast<std::uint64_t>(stableId) << 32 | static_cast<std::uint32_t>(weekIndex);
}

std::int32_t SignedStableId(const GachaEventConfig* config) {
    return static_cast<std::int32_t>(config ? config->StableId() : 0);
}

std::string GachaWeekKeyPrefix(std::string_view stem, const GachaEventConfig* config, int weekIndex) {
    return fmt::format("{}_{}_{}_{}", stem, SignedStableId(config), config ? static_cast<int>(config->EventType) : 0,
                       weekIndex);
}

namespace GachaSchedule {
namespace {

constexpr int DaysPerWeek = 7;

bool InMask(GachaWeekdayFlags mask, int dayIndex) {
    // `%` keeps the sign of its left side, so the second remainder brings the day into 0 to 6: -1
    // becomes 6 and 7 becomes 0. Callers rely on this to ask for the day before Monday or after
    // Sunday.
    return (static_cast<int>(mask) & (1 << ((dayIndex % DaysPerWeek + DaysPerWeek) % DaysPerWeek))) != 0;
}

/// The week's days from `weekZero`, kept within what a date can hold.
DateTime WeekStart(DateTime weekZero, std::int64_t week) {
    // Clamped before the multiplication, so the product stays within 3,500,000 days; weeks past
    // the limit all get the limit's date.
    return weekZero.AddDays(static_cast<double>(std::clamp<std::int64_t>(week, -500000, 500000) * DaysPerWeek));
}

}  // namespace

DateTime GetAnchorWeekStartLocal(DateTime anchor, bool weekStartsMonday) {
    return weekStartsMonday ? GetWeekStartMondayLocal(anchor) : anchor.Date();
}

DateTime GetWeekStartMondayLocal(DateTime date) {
    // Turns a number that counts from Sunday into days since Monday: Sunday 0 becomes 6, Wednesday
    // 3 becomes 2.
    const int sinceMonday = (static_cast<int>(date.Weekday()) + 6) % DaysPerWeek;
    return date.Date().AddDays(-sinceMonday);
}

// The time of day is dropped first, so the index changes at midnight: 13 days after week zero is
// week 1, 7 days before it is week -1.
int GetWeekIndexLocal(DateTime now, DateTime weekZero) { return (now.Date() - weekZero).Days() / DaysPerWeek; }

std::optional<WeekdayRun> TryGetConsecutiveWeekdayRange(GachaWeekdayFlags mask) {
    const int bits = static_cast<int>(mask) & 0xFF;
    if (bits == 0) return std::nullopt;
    // A full week has no day that follows an unset one, so the loop below would find no start for
    // it.
    if (bits == static_cast<int>(GachaWeekdayFlags::All)) return WeekdayRun{0, 6};
    int start = -1;
    for (int day = 0; day < DaysPerWeek; ++day) {
        // A run starts at a set day whose day before is unset; a second such day means two runs.
        // Saturday, Sunday and Monday start only at 5, as day 0 follows the set day 6, and give
        // the run 5 to 0.
        if (!InMask(mask, day) || InMask(mask, day - 1)) continue;
        if (start >= 0) return std::nullopt;
        start = day;
    }
    // Reached when none of the seven day bits is set but the eighth is, which passes the test for
    // 0 above.
    if (start < 0) return std::nullopt;
    int end = start;
    while (InMask(mask, end + 1)) end = (end + 1) % DaysPerWeek;
    return WeekdayRun{start, end};
}

bool IsWeekScheduled(const GachaEventConfig* config, int week, int repeat) {
    if (!config || week < config->StartWeekIndex) return false;
    // With start 2 and repeat 3 the weeks are 2, 5, 8 and so on. The difference is taken in 64
    // bits because a negative start could overflow an int, and a repeat below 1 counts as 1, which
    // also rules out a division by 0.
    return (static_cast<std::int64_t>(week) - config->StartWeekIndex) % std::max(1, repeat) == 0;
}

bool IsScheduledInWeek(const GachaEventConfig* config, int week) {
    return config && IsWeekScheduled(config, week, config->RepeatEveryWeeks);
}

int GetNextScheduledWeekIndex(const GachaEventConfig* config, int fromWeek, int repeat) {
    if (!config) return fromWeek;
    repeat = std::max(1, repeat);
    if (fromWeek < config->StartWeekIndex) return config->StartWeekIndex;
    if (IsWeekScheduled(config, fromWeek, repeat)) return fromWeek;
    // Rounds up to the next week on the schedule: start 2, repeat 3 and week 6 give 6 + 3 - 4 % 3
    // = 8. A week already on it returned above, or it would be skipped.
    const std::int64_t next = static_cast<std::int64_t>(fromWeek) + repeat -
                              (static_cast<std::int64_t>(fromWeek) - config->StartWeekIndex) % repeat;
    return SaturateToInt(static_cast<double>(next));
}

bool IsActiveOnWeekday(const GachaEventConfig* config, int week, int dayIndex) {
    if (!IsScheduledInWeek(config, week)) return false;
    const auto run = TryGetConsecutiveWeekdayRange(config->ActiveWeekdays);
    if (!run || dayIndex < 0 || dayIndex >= DaysPerWeek) return false;
    if (run->startDay <= run->endDay) return dayIndex >= run->startDay && dayIndex <= run->endDay;
    // A wrapped run such as 5 to 0 holds both ends of the index range, so meeting either bound is
    // enough.
    return dayIndex >= run->startDay || dayIndex <= run->endDay;
}

std::optional<GachaEventWindow> TryBuildWindowForWeek(ConfigRow<GachaEventConfig> config, DateTime weekZero, int week,
                                                      WeekdayRun run) {
    if (!IsScheduledInWeek(config.Get(), week)) return std::nullopt;
    const DateTime weekStart = WeekStart(weekZero, week);
    // A wrapped end is moved into the next week: the run 5 to 0 ends on day 7. With minutes 600
    // and 1440 it opens on Saturday at 10:00 and closes on Tuesday at 00:00.
    const int lastDay = run.endDay < run.startDay ? run.endDay + DaysPerWeek : run.endDay;
    const DateTime start = weekStart.AddDays(run.startDay).AddMinutes(config->WindowStartMinuteLocal);
    const DateTime end = weekStart.AddDays(lastDay).AddMinutes(config->WindowEndMinuteLocal);
    // The minutes can leave nothing of a one-day run, as with a start at 1200 and an end at 600.
    if (end <= start) return std::nullopt;
    return GachaEventWindow{config, week, start, end};
}

std::optional<GachaEventWindow> TryGetWindowForWeekIndex(ConfigRow<GachaEventConfig> config, DateTime weekZero,
                                                         int week) {
    if (!config) return std::nullopt;
    const auto run = TryGetConsecutiveWeekdayRange(config->ActiveWeekdays);
    return run ? TryBuildWindowForWeek(config, weekZero, week, *run) : std::nullopt;
}

std::optional<GachaEventWindow> TryFindActiveWindow(ConfigRow<GachaEventConfig> config, DateTime now,
                                                    DateTime weekZero) {
    if (!config) return std::nullopt;
    const auto run = TryGetConsecutiveWeekdayRange(config->ActiveWeekdays);
    if (!run) return std::nullopt;
    const int week = GetWeekIndexLocal(now, weekZero);
    if (const auto window = TryBuildWindowForWeek(config, weekZero, week, *run); window && window->Contains(now))
        return window;
    // A run that wraps reaches from last week's window into this one.
    if (run->endDay < run->startDay && week > std::numeric_limits<int>::min()) {
        // The earlier week is tested against its own place on the schedule, so with a repeat of 2
        // the Monday of an off week still belongs to the window opened the week before.
        if (const auto window = TryBuildWindowForWeek(config, weekZero, week - 1, *run);
            window && window->Contains(now))
            return window;
    }
    return std::nullopt;
}

std::optional<Occurrence> TryGetCurrentOrNextWindowStatic(ConfigRow<GachaEventConfig> config, DateTime now,
                                                          DateTime weekZero) {
    if (!config) return std::nullopt;
    const auto run = TryGetConsecutiveWeekdayRange(config->ActiveWeekdays);
    if (!run) return std::nullopt;
    // Asked first because the search below begins at the current week and would miss a wrapped
    // window opened last week.
    if (const auto active = TryFindActiveWindow(config, now, weekZero)) return Occurrence{*active, true};
    const int repeat = config->SafeRepeatEveryWeeks();
    const int candidate = GetNextScheduledWeekIndex(config.Get(), GetWeekIndexLocal(now, weekZero), repeat);
    // Past the candidate's own window, the next ones; a window moved back by its minutes may need the third.
    for (const int step : {0, 1, 3}) {
        const auto window = TryBuildWindowForWeek(config, weekZero, SaturatingAdd(candidate, step * repeat), *run);
        // The steps are whole repeats and a window's length does not depend on its week, so short
        // of the integer and date limits a refusal here would only be repeated by later steps.
        if (!window) return std::nullopt;
        // Windows already over are passed by: for a weekly run of Monday to Wednesday, a Friday
        // rejects step 0 and takes step 1.
        if (window->EndLocal > now) return Occurrence{*window, false};
    }
    return std::nullopt;
}

std::string GetDayNameFromIndexMonday0(int dayIndex) {
    constexpr const char* Names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    return dayIndex >= 0 && dayIndex < DaysPerWeek ? Names[dayIndex] : "Invalid";
}

}  // namespace GachaSchedule
}  // namespace qs
