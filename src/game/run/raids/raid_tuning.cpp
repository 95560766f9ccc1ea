#include "game/run/raids/raid_tuning.h"

#include "engine/base/assets.h"

namespace qs {

const RaidTuning& RaidTuning::Get() { return LoadAsset<RaidTuning>("data/raid_enemies.json"); }

}  // namespace qs
