#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(events/growth): everything.
class GrowthPanelUIManager : public MonoSingleton<GrowthPanelUIManager> {
public:
    void Init() {}
};

}  // namespace qs
