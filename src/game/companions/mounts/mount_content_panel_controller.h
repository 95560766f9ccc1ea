#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// The level that all mounts share.
// TODO(companions/mounts): the level and its panel.
class MountContentPanelController : public MonoSingleton<MountContentPanelController> {
public:
    int GetCurrentStatsIndex() const { return 0; }
    bool AreAnyActionsAvailable() const { return false; }
};

}  // namespace qs
