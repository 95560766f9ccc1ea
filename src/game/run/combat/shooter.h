#pragma once

#include "engine/base/event.h"
#include "engine/scene/prefab.h"
#include "game/core/mono_singleton.h"
#include "game/run/combat/shooter_properties.h"

namespace qs {

class Damagable;
class Projectile;
class Troop;

/// The fire loop of one troop, gear weapon or pet. `Instance()` is simply the scene's first, and none without a crowd.
class Shooter : public MonoSingleton<Shooter> {
public:
    Prefab<Projectile> projectile;
    /// Its own numbers, used while it shares no record.
    ShooterProperties shooterProperties;
    Event<> OnShoot;
    /// At the start of each wait, with the seconds until the volley.
    Event<float> OnPreShoot;

    void Init(Troop& troop);
    /// The first volley comes one interval later.
    void StartShooting();
    /// Projectiles in flight go on.
    void StopShooting();
    void DeactivateShooter() { StopShooting(); }
};

}  // namespace qs
