#include "game/events/growth/growth_event_config.h"

#include "engine/base/assets.h"

namespace qs {

std::span<const GrowthEventConfig> AllGrowthEvents() {
    return LoadAsset<std::vector<GrowthEventConfig>>("data/growth_events.json");
}

}  // namespace qs
