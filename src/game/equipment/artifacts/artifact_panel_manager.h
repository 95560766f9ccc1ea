#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

class ArtifactChestAnimationController;
class ArtifactChestPanelManager;
class ArtifactPage;

/// The artifacts' start, their page of the gear tab, and what they give the run.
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

    /// The badges of the chests' and the shop's buttons.
    void HandleUpdateExclamationMarks();
    /// After cards have come: the cells' counts and badges.
    void RefreshSets();

    ArtifactPage& Page();
    ArtifactChestPanelManager& ChestPanel();
    ArtifactChestAnimationController& Reveal();

private:
    void InitOnce();
    void HandleOnArtifactChanged();

    bool isPanelOpen = false;
    bool _isInitializeOnce = false;
    Ref<ArtifactPage> page_;
    Ref<ArtifactChestPanelManager> chestPanel_;
    Ref<ArtifactChestAnimationController> reveal_;
};

}  // namespace qs
