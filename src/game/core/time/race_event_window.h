#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/date_time.h"
#include "game/core/time/timed_event_schedule.h"
#include "game/persistence/race_bundle.h"

namespace qs {

/// One recurring race.
struct RaceEventConfig {
    /// The game's one race, which the local backend's tournament follows too.
    static constexpr const char* Asset = "data/race_event.json";
    /// Where every schedule counts its days from, unless the race's manager is given another.
    static DateTime DefaultAnchorLocal() { return {2026, 1, 1}; }

    TimedEventSchedule Schedule;
    /// Names it in saves.
    std::uint32_t StableId = 0;
};
BOOST_DESCRIBE_STRUCT(RaceEventConfig, (), (Schedule, StableId))

/// A race configuration held by its stable id, which outlives every copy of it.
class RaceEventConfigId {
public:
    RaceEventConfigId() = default;
    explicit RaceEventConfigId(std::uint32_t stableId) : id_(stableId) {}
    /// None for null.
    static RaceEventConfigId Of(const RaceEventConfig* config) {
        return config ? RaceEventConfigId(config->StableId) : RaceEventConfigId();
    }

    explicit operator bool() const { return id_.has_value(); }
    /// 0 for none.
    std::uint32_t StableId() const { return id_.value_or(0); }
    /// The loaded race of that id, or null.
    const RaceEventConfig* Get() const;
    bool operator==(const RaceEventConfigId&) const = default;

private:
    std::optional<std::uint32_t> id_;
};

/// The loaded race, which every reader of the race is handed.
const RaceEventConfig& TheRaceEventConfig();

/// One cycle of a race. The empty window has no configuration, cycle 0 and both dates at tick 0.
struct RaceEventWindow {
    RaceEventConfigId Config;
    int CycleIndex = 0;
    DateTime StartLocal;
    DateTime EndLocal;

    bool IsValid() const { return static_cast<bool>(Config); }
    /// The scope that its saves go under; none for the empty window.
    std::optional<RaceScope> Scope() const {
        return Config ? std::optional(RaceScope{Config.StableId(), CycleIndex}) : std::nullopt;
    }
    bool Contains(DateTime now) const { return StartLocal <= now && now < EndLocal; }
    /// The stable id in the high half, the cycle in the low one; 0 without a configuration.
    std::uint64_t InstanceKey() const {
        return Config ? static_cast<std::uint64_t>(Config.StableId()) << 32 | static_cast<std::uint32_t>(CycleIndex)
                      : 0;
    }
};

/// The race's current cycle, or else its next, counting days from `anchor`.
RaceEventWindow CurrentOrNextRaceWindow(const RaceEventConfig& config, DateTime anchor, DateTime now,
                                        bool& isActiveNow);

}  // namespace qs
