#pragma once

#include "game/core/mono_singleton.h"
#include "game/equipment/artifacts/artifact_rules.h"

namespace qs {

class ArtifactDetailPopup;

/// The detail popup of one artifact, and the sums of what the artifacts give. Its node stays active, since battle
/// power asks before the artifacts start; the popup is built when first opened.
class ArtifactStatsPanelManager : public MonoSingleton<ArtifactStatsPanelManager> {
public:
    /// Of every artifact at its star level, of every type; a locked one counts its first value.
    float GetTotalArtifactStarLevelEffectValue() const;
    ArtifactRunBonuses GetRunBonuses() const;

    /// Shows the artifact, with its unlock or star-up.
    void OpenPanel(int artifactId);
    /// Nothing in the game calls it yet; tests do.
    void ClosePanel();
    ArtifactDetailPopup& Popup();

private:
    Ref<ArtifactDetailPopup> popup_;
};

}  // namespace qs
