#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(companions/mounts): everything.
class MountPanelManager : public MonoSingleton<MountPanelManager> {
public:
    void InitData() {}
    void OpenPanel() {}
    void ClosePanel() {}
};

}  // namespace qs
