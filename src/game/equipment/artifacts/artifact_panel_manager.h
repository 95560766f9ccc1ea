#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

class ArtifactDetailPopup;
class ArtifactPage;

/// The artifacts' start, their page of the gear tab, and what they give the run.
// TODO(equipment/artifacts): the chests and their reveal, the timed shop, and the tutorial.
class ArtifactPanelManager : public MonoSingleton<ArtifactPanelManager> {
public:
    static bool AreArtifactsOpen();

    void Init();
    /// Writes every artifact bonus into the run's holders; neutral outside the normal mode.
    void GiveBonusesToPlayer() const;

    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const { return isPanelOpen; }
    /// The gear tab's badge: an artifact that can be unlocked or starred up, once their era has come.
    bool AreAnyActionsAvailable() const;

    ArtifactPage& Page();
    ArtifactDetailPopup& DetailPopup();

private:
    void InitOnce();
    void HandleOnArtifactChanged();

    bool isPanelOpen = false;
    bool _isInitializeOnce = false;
    Ref<ArtifactPage> page_;
    Ref<ArtifactDetailPopup> detailPopup_;
};

}  // namespace qs
