#pragma once

#include <cstdint>
#include <string>

#include "engine/base/date_time.h"
#include "engine/ui/sprite.h"
#include "game/core/config/config_row.h"
#include "game/core/time/timed_event_schedule.h"
#include "game/shop/funds/fund_type.h"
#include "game/shop/tracks/reward_data.h"

namespace qs {

/// One timed event: a small pass whose track fills with one kind of action in the runs. A row of
/// assets/data/timed_events.json.
struct TimedEventConfig {
    /// `BreakeObstacles`, `CollectCoins` or `DrawSkills`; any other fills nothing.
    FundType EventType = FundType::BreakeObstacles;
    std::uint32_t _stableId = 0;
    Sprite Icon;
    std::string EventName;
    std::string EventDescription;
    Sprite EventThumbnail;
    TimedEventSchedule Schedule;
    FundRewardsData fundRewardsData;

    std::uint32_t StableId() const { return _stableId; }
    /// For authoring the event tables; nothing in the game calls it.
    void EditorSetStableId(std::uint32_t id) { _stableId = id; }
};
BOOST_DESCRIBE_STRUCT(TimedEventConfig, (),
                      (EventType, _stableId, Icon, EventName, EventDescription, EventThumbnail, Schedule,
                       fundRewardsData))

/// One occurrence of a timed event, on the server clock. It holds its event as a row of
/// `GameConfig::timedEventConfigs`, so that it may be kept across frames.
class TimedEventWindow {
public:
    TimedEventWindow(ConfigRow<TimedEventConfig> config, int weekIndex, DateTime startLocal, DateTime endLocal)
        : Config(config), WeekIndex(weekIndex), StartLocal(startLocal), EndLocal(endLocal) {}

    /// The stable id in the high half, the occurrence in the low one.
    std::uint64_t InstanceKey() const {
        return static_cast<std::uint64_t>(Config ? Config->StableId() : 0) << 32 |
               static_cast<std::uint32_t>(WeekIndex);
    }
    bool Contains(DateTime nowLocal) const { return StartLocal <= nowLocal && nowLocal < EndLocal; }
    bool IsValid() const { return static_cast<bool>(Config); }

    ConfigRow<TimedEventConfig> Config;
    int WeekIndex = 0;
    DateTime StartLocal;
    DateTime EndLocal;
};

}  // namespace qs
