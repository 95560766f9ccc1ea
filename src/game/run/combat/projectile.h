#pragma once

#include "engine/scene/prefab.h"
#include "game/run/combat/shooter_properties.h"

namespace qs {

class Damagable;
struct ModelSpec;

/// One pooled shot. It flies straight down the road to the depth of its target, lands there, and then pierces, bounces
/// or ends. Heroes also use one as the mere source of a hit.
class Projectile : public Component {
public:
    /// What the target itself takes, unless the hit is critical.
    float damage = 0;
    /// Colours the damage numbers.
    int rarityLevel = 0;
    BulletProperties bulletProperties;

    /// Launches it from where it is. `redirect` marks a further flight of the same shot.
    void Shoot(Ref<Damagable> currentTarget, float shotDamage, int shotRarityLevel, float range,
               BulletProperties properties, bool redirect);
    void HandleOnShotLanded(Ref<Damagable> currentTarget);
    /// Shrinks it away and switches it off, which returns it to its pool.
    void TerminateProjectile();

    // Blasts around the projectile.
    void ApplyPosionEffect();
    void ApplyEMPEffect();
    void DealExplosiveDamage();
    void DealElectricDamage();

private:
    void Hit(Damagable& target);
    /// Looks further down its line; with nothing there, it ends.
    void CheckForAlternativeTarget();
    Damagable* FindClosestTargetInLine(float range) const;
    /// Bounces to a target nearby, or ends.
    void RedirectShot(const Damagable& from);
    Damagable* FindBounceTarget(const Damagable& from) const;

    int remainingRichochetCount_ = 0;
    int remainingPierceCount_ = 0;
    float remainingRange_ = 0;
};

/// A template for projectiles that look like this model, which points along +Z, and draw a trail of that colour.
Prefab<Projectile> ProjectilePrefab(ModelSpec model, Color trail = Color::White);

}  // namespace qs
