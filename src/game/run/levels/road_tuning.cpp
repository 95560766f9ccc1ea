/*
 * Loads the road's tuning record from the same path under which its asset kind is listed.
 */
#include "game/run/levels/road_tuning.h"

#include "engine/base/assets.h"
#include "game/core/asset_kinds.h"

namespace qs {

constexpr std::string_view RoadTuningPath = "data/road.json";
const AssetKind AssetKinds[] = {AssetKind::Record<RoadTuning>(RoadTuningPath)};

const RoadTuning& RoadTuning::Get() { return LoadAsset<RoadTuning>(RoadTuningPath); }

}  // namespace qs
