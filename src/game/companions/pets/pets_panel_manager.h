#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/navigation/locked_page.h"

namespace qs {

// TODO(companions/pets): everything.
class PetsPanelManager : public MonoSingleton<PetsPanelManager> {
public:
    void InitData() {}
    void OpenPanel() { LockedPage::Show(*this, "Pets", "paw"); }
    void ClosePanel() { LockedPage::Hide(*this); }
    bool AreAnyActionsAvailable() const { return false; }
};

}  // namespace qs
