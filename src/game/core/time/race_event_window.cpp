/*
 * Ties the loaded race configuration to its stable id and to the day schedule. A window is the
 * schedule's occurrence labelled with that id, so saves can refer to it without holding the
 * configuration.
 */
#include "game/core/time/race_event_window.h"

#include "engine/base/assets.h"
#include "game/core/asset_kinds.h"
#include "game/core/time/event_schedule.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::Record<RaceEventConfig>(RaceEventConfig::Asset)};

const RaceEventConfig& TheRaceEventConfig() { return LoadAsset<RaceEventConfig>(RaceEventConfig::Asset); }

const RaceEventConfig* RaceEventConfigId::Get() const {
    const RaceEventConfig& race = TheRaceEventConfig();
    // The optional is tested first, so an empty id gives null even if the race's StableId is 0.
    return id_ && *id_ == race.StableId ? &race : nullptr;
}

RaceEventWindow CurrentOrNextRaceWindow(const RaceEventConfig& config, DateTime anchor, DateTime now,
                                        bool& isActiveNow) {
    const ScheduleOccurrence occurrence = CurrentOrNextOccurrence(config.Schedule, anchor, now);
    isActiveNow = occurrence.active;
    return {RaceEventConfigId::Of(&config), occurrence.cycleIndex, occurrence.start, occurrence.end};
}

}  // namespace qs
