#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/navigation/locked_page.h"

namespace qs {

// TODO(equipment/artifacts): everything.
class ArtifactPanelManager : public MonoSingleton<ArtifactPanelManager> {
public:
    void Init() {}
    void OpenPanel() { LockedPage::Show(*this, "Artifacts", "🏺"); }
    void ClosePanel() { LockedPage::Hide(*this); }
    bool AreAnyActionsAvailable() const { return false; }
};

}  // namespace qs
