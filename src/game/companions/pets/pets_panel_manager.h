#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(companions/pets): everything.
class PetsPanelManager : public MonoSingleton<PetsPanelManager> {
public:
    void InitData() {}
    void OpenPanel() {}
    void ClosePanel() {}
    bool AreAnyActionsAvailable() const { return false; }
};

}  // namespace qs
