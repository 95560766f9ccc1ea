/*
 * Declares the raids' enemy record as an asset kind and gives access to it, both through the same
 * path.
 */
#include "game/run/raids/raid_tuning.h"

#include "engine/base/assets.h"
#include "game/core/asset_kinds.h"

namespace qs {

constexpr std::string_view RaidTuningPath = "data/raid_enemies.json";
const AssetKind AssetKinds[] = {AssetKind::Record<RaidTuning>(RaidTuningPath)};

const RaidTuning& RaidTuning::Get() { return LoadAsset<RaidTuning>(RaidTuningPath); }

}  // namespace qs
