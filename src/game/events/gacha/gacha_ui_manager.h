#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(events/gacha): everything; the panel never opens.
class GachaUIManager : public MonoSingleton<GachaUIManager> {
public:
    bool isPanelOpen = false;

    void Init() {}
    void OpenPanel() {}
};

}  // namespace qs
