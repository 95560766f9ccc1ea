/*
 * Subscribes to the level start in OnEnable and unsubscribes in OnDisable; when the event comes,
 * it stops the node's tweens and deactivates it.
 */
#include "game/ui/widgets/close_when_level_start.h"

#include "engine/tween/tween.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"

namespace qs {

void CloseWhenLevelStart::OnEnable() {
    TheEvents<LevelEvents>().OnLevelStarted.Add(this, &CloseWhenLevelStart::HandleOnLevelStarted);
}

void CloseWhenLevelStart::OnDisable() {
    // With no events object found, there is nothing to unsubscribe from.
    if (auto* events = FindEvents<LevelEvents>()) events->OnLevelStarted.RemoveAll(this);
}

void CloseWhenLevelStart::HandleOnLevelStarted() {
    Tween::KillAll(node());
    node().SetActive(false);
}

}  // namespace qs
