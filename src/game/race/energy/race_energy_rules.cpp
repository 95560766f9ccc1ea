/*
 * Computes race energy from plain values: the first record of a cycle, the steps that elapsed time
 * has earned, the test for a new cycle and the texts. The current instant, the record's fields and
 * the window come in as arguments, so no function here reads the clock or changes a record.
 */
#include "game/race/energy/race_energy_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/core/util/texts.h"

namespace qs {

int RaceEnergyConfig::LinkedEventStableId() const {
    const RaceEventConfig* linked = LinkedRaceEventConfig();
    return linked ? static_cast<int>(linked->StableId) : 0;
}

RaceEnergyState RaceEnergyState::CreateDefault(const RaceEnergyConfig& config, int configId, int cycleIndex,
                                               int energyOverride, DateTime now) {
    const int maximum = config.GetMaxEnergy();
    const int starting = std::clamp(config.startingEnergy, 0, maximum);
    // A negative override means none was given, while 0 is a real balance and is kept. Anything
    // above the maximum is cut to it, and the next step's time stays 0.
    return {.currentEnergy = energyOverride < 0 ? starting : std::min(energyOverride, maximum),
            .lastEventConfigId = configId,
            .lastEventCycleIndex = cycleIndex,
            .lastSaveTimeTicks = now.Ticks()};
}

namespace RaceEnergyHelper {

Regeneration CalculateOfflineRegenAmount(int current, int maximum, int regenAmount, int stepLimit, DateTime now,
                                         std::int64_t nextRegenTicks, int intervalSeconds) {
    const int missing = maximum - current;
    if (missing <= 0 || regenAmount < 1 || intervalSeconds < 1 || nextRegenTicks < 1 || now.Ticks() < nextRegenTicks) {
        return {};
    }
    const std::int64_t elapsed = (now.Ticks() - nextRegenTicks) / TimeSpan::TicksPerSecond;
    // The step at `nextRegenTicks` itself is already due, hence the 1. With 45 of 50, 2 a step,
    // 1800 s intervals and 4000 s past the due time: 4000 / 1800 + 1 = 3 steps, the tank needs (5
    // + 1) / 2 = 3, and the 6 earned are cut to the 5 missing.
    std::int64_t steps = elapsed / intervalSeconds + 1;
    if (stepLimit >= 1) steps = std::min<std::int64_t>(steps, stepLimit);
    steps = std::min<std::int64_t>(steps, (missing + regenAmount - 1) / regenAmount);
    return {static_cast<int>(std::min<std::int64_t>(missing, regenAmount * steps)), static_cast<int>(steps)};
}

bool IsEventCycleChanged(int lastConfigId, int lastCycleIndex, const RaceEventWindow& window) {
    if (!window.IsValid()) return false;
    // Both parts count, since two races can share a cycle index.
    return lastConfigId != static_cast<int>(window.Config.StableId()) || lastCycleIndex != window.CycleIndex;
}

std::string FormatTime(std::int64_t seconds) { return Extentions::ClockText(seconds, /*alwaysHours=*/false); }

std::string FormatEnergyFraction(int current, int maximum) {
    return fmt::format("{}/{}", std::max(0, current), std::max(0, maximum));
}

}  // namespace RaceEnergyHelper

}  // namespace qs
