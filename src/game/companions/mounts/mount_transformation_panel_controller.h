#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// Unlocks and upgrades mounts.
// TODO(companions/mounts): the cards and their panel.
class MountTransformationPanelController : public MonoSingleton<MountTransformationPanelController> {
public:
    bool AnyActionableExists() const { return false; }
};

}  // namespace qs
