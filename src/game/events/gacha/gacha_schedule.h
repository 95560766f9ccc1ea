#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/base/date_time.h"
#include "engine/ui/sprite.h"
#include "game/core/config/config_row.h"
#include "game/core/currency/currency_type.h"
#include "game/events/event_clock.h"

namespace qs {

using GachaWeekdayFlags = WeekdayFlags;
namespace GachaWeekdayFlagsUtil = WeekdayFlagsUtil;

/// Chooses the quests, gift packs and grand prizes of an event.
enum class GachaEventType : std::uint8_t { Default };
BOOST_DESCRIBE_ENUM(GachaEventType, Default)

/// One prize of the draw table. Items are named by their currency, as `GameConfig::inventoryItems` holds one for each.
struct GachaPrizeEntry {
    std::optional<CurrencyType> ItemBoxType;
    /// Wins a week; 0 or less is no limit, and below 0 the prize is also left out of the chance panel.
    int Limit = 0;
    int RewardAmount = 0;
    /// A limited prize that the 100-draw bonus pays only when no other is left.
    bool isUltimatePrize = false;
    /// The weight in the draw.
    float Chance = 0;
    /// The share of 1 that the chance panel shows.
    float FakeChance = 0;
};
BOOST_DESCRIBE_STRUCT(GachaPrizeEntry, (), (ItemBoxType, Limit, RewardAmount, isUltimatePrize, Chance, FakeChance))

/// A milestone of the week's draws, claimed once a week.
struct GachaRedeemEntry {
    std::optional<CurrencyType> ItemBoxType;
    int DrawCount = 0;
    int RewardAmount = 0;
};
BOOST_DESCRIBE_STRUCT(GachaRedeemEntry, (), (ItemBoxType, DrawCount, RewardAmount))

/// Paid every time the week's draws pass a multiple of its period.
struct GachaUltimatePrize {
    std::optional<CurrencyType> ItemBoxType;
    int GuaranteeEveryDraws = 0;
    /// The period when `GuaranteeEveryDraws` is 0 or less.
    int DrawsNeedCount = 0;
    /// At least 1 is paid.
    int RewardAmount = 1;
};
BOOST_DESCRIBE_STRUCT(GachaUltimatePrize, (), (ItemBoxType, GuaranteeEveryDraws, DrawsNeedCount, RewardAmount))

/// One weekly gacha event: on which weeks and which run of weekdays it is open, and what it pays. A row of
/// assets/data/gacha_events.json. Array positions are stored with the week's progress: never reorder them.
struct GachaEventConfig {
    GachaEventType EventType = GachaEventType::Default;
    /// Part of every stored key of the event; 0 is what a missing config keys as.
    std::uint32_t _stableId = 0;
    Sprite Icon;
    std::optional<GachaUltimatePrize> UltimatePrize;
    std::vector<GachaPrizeEntry> PrizeEntries;
    std::vector<GachaRedeemEntry> RedeemEntries;
    /// Must form one run, which may wrap from Sunday into Monday.
    GachaWeekdayFlags ActiveWeekdays = GachaWeekdayFlags::All;
    int StartWeekIndex = 0;
    int RepeatEveryWeeks = 1;
    /// Minutes after 00:00 of the first active day.
    int WindowStartMinuteLocal = 0;
    /// Minutes after 00:00 of the last active day; 1440 ends with it.
    int WindowEndMinuteLocal = 1440;

    std::uint32_t StableId() const { return _stableId; }
    int SafeRepeatEveryWeeks() const { return RepeatEveryWeeks < 1 ? 1 : RepeatEveryWeeks; }
};
BOOST_DESCRIBE_STRUCT(GachaEventConfig, (),
                      (EventType, _stableId, Icon, UltimatePrize, PrizeEntries, RedeemEntries, ActiveWeekdays,
                       StartWeekIndex, RepeatEveryWeeks, WindowStartMinuteLocal, WindowEndMinuteLocal))

/// In priority order: the first open one is the event that the button and the draw panel show.
const std::vector<GachaEventConfig>& AllGachaEvents();

/// The key of one week of one event: the stable id in the high half, the week in the low one.
std::uint64_t GachaInstanceKey(std::uint32_t stableId, int weekIndex);
/// The signed decimal of the id's 32 bits, as stored keys print it; 0 without a config.
std::int32_t SignedStableId(const GachaEventConfig* config);
/// "{stem}_{signed stable id}_{event type}_{week}", the start of every stored key of one week of an event; both numbers
/// of the event are 0 without a config.
std::string GachaWeekKeyPrefix(std::string_view stem, const GachaEventConfig* config, int weekIndex);

/// One week's opening of an event, start included and end excluded. The empty window has no config. It holds its
/// event by its place in the manager's list, so that panels may keep it.
struct GachaEventWindow {
    ConfigRow<GachaEventConfig> Config;
    int WeekIndex = 0;
    DateTime StartLocal;
    DateTime EndLocal;

    bool Contains(DateTime now) const { return StartLocal <= now && now < EndLocal; }
    std::uint64_t InstanceKey() const { return GachaInstanceKey(Config ? Config->StableId() : 0, WeekIndex); }
};

/// Weeks are counted from the Monday on or before an anchor date; all of it on the server clock, days from 00:00 UTC.
namespace GachaSchedule {

/// The anchor's date; with `weekStartsMonday`, the Monday on or before it.
DateTime GetAnchorWeekStartLocal(DateTime anchor, bool weekStartsMonday);
DateTime GetWeekStartMondayLocal(DateTime date);
/// Whole weeks from week 0 to the date of `now`, truncated toward 0, so the six days before week 0 are week 0 too.
int GetWeekIndexLocal(DateTime now, DateTime weekZero);

struct WeekdayRun {
    /// Days counted from Monday 0; an end before the start wraps into the next week.
    int startDay = -1;
    int endDay = -1;
};
/// None unless the mask is one run, Sunday followed by Monday.
std::optional<WeekdayRun> TryGetConsecutiveWeekdayRange(GachaWeekdayFlags mask);

bool IsScheduledInWeek(const GachaEventConfig* config, int week);
bool IsWeekScheduled(const GachaEventConfig* config, int week, int repeat);
int GetNextScheduledWeekIndex(const GachaEventConfig* config, int fromWeek, int repeat);
/// Whether that day of the week lies in the run of a scheduled week; times of day are not asked.
/// Nothing in the game asks yet; tests do.
bool IsActiveOnWeekday(const GachaEventConfig* config, int week, int dayIndex);

std::optional<GachaEventWindow> TryBuildWindowForWeek(ConfigRow<GachaEventConfig> config, DateTime weekZero, int week,
                                                      WeekdayRun run);
/// Nothing in the game asks for a week by number yet.
std::optional<GachaEventWindow> TryGetWindowForWeekIndex(ConfigRow<GachaEventConfig> config, DateTime weekZero,
                                                         int week);
/// The window that holds `now`: this week's, or last week's when the run wraps.
std::optional<GachaEventWindow> TryFindActiveWindow(ConfigRow<GachaEventConfig> config, DateTime now,
                                                    DateTime weekZero);

struct Occurrence {
    GachaEventWindow window;
    bool active = false;
};
/// The window open at `now`, else the next one to open; none for a config that is never open.
std::optional<Occurrence> TryGetCurrentOrNextWindowStatic(ConfigRow<GachaEventConfig> config, DateTime now,
                                                          DateTime weekZero);

/// "Monday" to "Sunday" for 0 to 6, else "Invalid".
/// For tools and tests; nothing in the game shows a day's name yet.
std::string GetDayNameFromIndexMonday0(int dayIndex);

}  // namespace GachaSchedule
}  // namespace qs
