#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include <boost/describe.hpp>

#include "engine/base/date_time.h"
#include "game/core/time/race_event_window.h"

namespace qs {

/// How race energy fills and what a run costs: assets/data/race_energy.json.
struct RaceEnergyConfig {
    static constexpr const char* Asset = "data/race_energy.json";

    /// The stable id of the race whose cycles the energy follows.
    std::uint32_t linkedRaceEventConfig = 0;
    /// Of a record made outside a running cycle.
    int startingEnergy = 10;
    int maxEnergy = 50;
    int energyCostPerRace = 1;
    int regenIntervalSeconds = 1800;
    int regenAmount = 1;
    bool regenWhileOffline = true;
    /// Most steps for the time away; 0 or less is no limit.
    int maxOfflineRegenCount = 24;

    /// Null when no loaded race has that id.
    const RaceEventConfig* LinkedRaceEventConfig() const { return RaceEventConfigId(linkedRaceEventConfig).Get(); }
    /// The linked race's id as saves hold it; 0 without one.
    int LinkedEventStableId() const;
    int GetMaxEnergy() const { return std::max(1, maxEnergy); }
    int GetEnergyCostPerRace() const { return std::max(1, energyCostPerRace); }
};
BOOST_DESCRIBE_STRUCT(RaceEnergyConfig, (),
                      (linkedRaceEventConfig, startingEnergy, maxEnergy, energyCostPerRace, regenIntervalSeconds,
                       regenAmount, regenWhileOffline, maxOfflineRegenCount))

/// What outlives the cycles of the race: saved as one JSON text.
struct RaceEnergyState {
    static constexpr int NeverGranted = std::numeric_limits<int>::min();

    /// A mirror of the currency at the last save.
    int currentEnergy = 0;
    /// The server time, in ticks, of the next step; 0 when none is due, as when the tank is full.
    std::int64_t nextRegenTimeTicks = 0;
    int lastEventConfigId = 0;
    int lastEventCycleIndex = 0;
    /// The cycle that was last given a full tank.
    int lastFullGrantEventConfigId = 0;
    int lastFullGrantCycleIndex = NeverGranted;
    int rewardedAdsUsedThisEvent = 0;
    std::int64_t lastSaveTimeTicks = 0;

    /// A fresh record of a cycle. A negative `energyOverride` starts it with `startingEnergy`.
    static RaceEnergyState CreateDefault(const RaceEnergyConfig& config, int configId, int cycleIndex,
                                         int energyOverride, DateTime now);
    bool HasFullGrantFor(int configId, int cycleIndex) const {
        return lastFullGrantEventConfigId == configId && lastFullGrantCycleIndex == cycleIndex;
    }
};
BOOST_DESCRIBE_STRUCT(RaceEnergyState, (),
                      (currentEnergy, nextRegenTimeTicks, lastEventConfigId, lastEventCycleIndex,
                       lastFullGrantEventConfigId, lastFullGrantCycleIndex, rewardedAdsUsedThisEvent,
                       lastSaveTimeTicks))

namespace RaceEnergyHelper {

struct Regeneration {
    int amount = 0;
    int steps = 0;
};
/// The steps due between the next step's instant and `now`, that one included, up to `stepLimit` (when 1 or more) and
/// to a full tank.
Regeneration CalculateOfflineRegenAmount(int current, int maximum, int regenAmount, int stepLimit, DateTime now,
                                         std::int64_t nextRegenTicks, int intervalSeconds);
/// Whether the window belongs to another cycle than the record; never for an invalid window.
bool IsEventCycleChanged(int lastConfigId, int lastCycleIndex, const RaceEventWindow& window);
/// "01:02:05" from an hour on, else "02:05".
std::string FormatTime(std::int64_t seconds);
std::string FormatEnergyFraction(int current, int maximum);

}  // namespace RaceEnergyHelper

}  // namespace qs
