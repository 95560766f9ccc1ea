#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/navigation/locked_page.h"

namespace qs {

/// The artifacts' start and what they give the run.
// TODO(equipment/artifacts): the page of the collection, its detail popup, unlocking and stars.
class ArtifactPanelManager : public MonoSingleton<ArtifactPanelManager> {
public:
    void Init();
    /// Writes every artifact bonus into the run's holders; neutral outside the normal mode.
    void GiveBonusesToPlayer() const;

    void OpenPanel() { LockedPage::Show(*this, "Artifacts", "🏺"); }
    void ClosePanel() { LockedPage::Hide(*this); }
    bool AreAnyActionsAvailable() const { return false; }
};

}  // namespace qs
