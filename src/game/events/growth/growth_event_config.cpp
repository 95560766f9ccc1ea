/*
 * Loads the growth events from one JSON asset, using the same path for the declared asset kind and
 * the read.
 */
#include "game/events/growth/growth_event_config.h"

#include "engine/base/assets.h"
#include "game/core/asset_kinds.h"

namespace qs {

constexpr std::string_view GrowthEventsPath = "data/growth_events.json";
const AssetKind AssetKinds[] = {AssetKind::List<GrowthEventConfig>(GrowthEventsPath)};

std::span<const GrowthEventConfig> AllGrowthEvents() {
    return LoadAsset<std::vector<GrowthEventConfig>>(GrowthEventsPath);
}

}  // namespace qs
