#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(equipment/artifacts): everything.
class ArtifactPanelManager : public MonoSingleton<ArtifactPanelManager> {
public:
    void Init() {}
    void OpenPanel() {}
    void ClosePanel() {}
    bool AreAnyActionsAvailable() const { return false; }
};

}  // namespace qs
