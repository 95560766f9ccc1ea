#pragma once

#include "game/core/mono_singleton.h"
#include "game/equipment/artifacts/artifact_rules.h"

namespace qs {

/// Sums the bonuses of the artifacts. Its node stays active, since battle power asks before the artifacts start.
// TODO(equipment/artifacts): the totals popup.
class ArtifactStatsPanelManager : public MonoSingleton<ArtifactStatsPanelManager> {
public:
    /// Of every artifact at its star level, of every type; a locked one counts its first value.
    float GetTotalArtifactStarLevelEffectValue() const;
    ArtifactRunBonuses GetRunBonuses() const;
};

}  // namespace qs
