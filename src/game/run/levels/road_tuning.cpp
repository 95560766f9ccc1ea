#include "game/run/levels/road_tuning.h"

#include "engine/base/assets.h"

namespace qs {

const RoadTuning& RoadTuning::Get() { return LoadAsset<RoadTuning>("data/road.json"); }

}  // namespace qs
