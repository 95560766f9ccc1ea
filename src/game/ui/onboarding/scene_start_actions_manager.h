#pragma once

#include "engine/base/event.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// Decides what the player meets first in a scene: the tutorials that are due, and after them the popups.
class SceneStartActionsManager : public MonoSingleton<SceneStartActionsManager> {
public:
    void Init();
    void YieldAvaiableActionFromQueue();
    void AddPopupsToQueue();

    /// Once no tutorial is due. Each feature with a popup for the start of a scene queues it here.
    Event<> OnPopupsDue;
};

}  // namespace qs
