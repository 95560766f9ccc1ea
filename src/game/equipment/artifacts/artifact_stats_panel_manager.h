#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// Sums the bonuses of the artifacts.
// TODO(equipment/artifacts): the sums; it is in no scene yet.
class ArtifactStatsPanelManager : public MonoSingleton<ArtifactStatsPanelManager> {
public:
    float GetTotalArtifactStarLevelEffectValue() const { return 0; }
};

}  // namespace qs
