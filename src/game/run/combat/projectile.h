#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/prefab.h"
#include "game/run/combat/shooter_properties.h"
#include "game/run/combat/shot_flight.h"
#include "game/run/combat/shot_thinner.h"

namespace qs {

class Damagable;
struct ModelSpec;

/// One pooled shot. It flies straight down the road to the depth of its target, lands there, and then pierces, bounces
/// or ends. `ShotFlights` moves it. Heroes also use one as the mere source of a hit.
class Projectile : public Component {
    // First, so that what `ShotFlights` reads of a shot in flight lies in few cache lines: thousands of them are moved
    // and land, and most of those that land were last touched many frames before.
    /// The place of the leg among the tweens.
    std::uint64_t legMark_ = 0;
    double legStart_ = 0;
    ShotFlight flight_;
    std::optional<ShotThinner> thinner_;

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
    /// Shows it only as one of a stream thinned to the eye (see `ShotThinner`); `looks` are all that shows of it.
    void ThinOut(std::vector<Ref<Drawable>> looks) { thinner_.emplace(std::move(looks)); }
    /// Shrinks it away and switches it off, which returns it to its pool.
    void TerminateProjectile();

    // Blasts around the projectile.
    void ApplyPosionEffect();
    void ApplyEMPEffect();
    void DealExplosiveDamage();
    void DealElectricDamage();

private:
    friend class ShotFlights;

    void OnEnable() override;
    void OnDisable() override;
    /// Begins a leg, which `ShotFlights` moves from the next frame on.
    void Begin(ShotFlight leg, Ref<Damagable> target);
    /// The leg under way, `elapsed` seconds in, and what follows its end.
    void Fly(double elapsed);
    /// Puts the node where the leg has it now.
    void Pose();
    /// The size of the shot, which its look exceeds.
    void SetScale(Vec3 scale);
    /// Whether the shot is seen. One that is not is only put in place when a leg ends.
    bool IsShown() const;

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
    Ref<Damagable> legTarget_;
};

/// A template for projectiles that look like this model, which points along +Z, and draw a trail of that colour.
Prefab<Projectile> ProjectilePrefab(ModelSpec model, Color trail = Color::White);

}  // namespace qs
