/*
 * On the level's start, passes the damage factor to the targets found under the scene root and to
 * the run's progress, so a factor set afterwards does not reach them.
 */
#include "game/run/combat/damagable_manager.h"

#include "engine/scene/scene.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/run/combat/damagable.h"
#include "game/run/levels/run_progress.h"

namespace qs {

void DamagableManager::Awake() {
    TheEvents<LevelEvents>().OnLevelStarted.Add(this, &DamagableManager::HandleOnLevelStarted);
}

void DamagableManager::MultiplyAllDamagamlesHealth(float factor) {
    for (const auto& target : Scene::Root().GetAllInChildren<Damagable>()) target->MultiplyBaseHealth(factor);
    Progress().multiplyEvolveHealth(factor);
}

}  // namespace qs
