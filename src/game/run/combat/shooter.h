#pragma once

#include "engine/base/event.h"
#include "engine/tween/tween.h"
#include "game/core/mono_singleton.h"
#include "game/run/combat/projectile.h"
#include "game/run/combat/shot_pool.h"

namespace qs {

class Troop;

/// The fire loop of one troop, gear weapon or pet. `Instance()` is simply the scene's first, and none without a crowd.
class Shooter : public MonoSingleton<Shooter> {
public:
    /// Its own numbers, used while it shares no record.
    ShooterProperties shooterProperties;
    Event<> OnShoot;
    /// At the start of each wait, with the seconds until the volley.
    Event<float> OnPreShoot;

    /// Ties it to its troop and to the level's start and end. It may be called again.
    void Init(Troop& troop);
    /// The first volley comes one interval later.
    void StartShooting();
    /// Projectiles in flight go on.
    void StopShooting() { nextVolley_.Kill(); }
    void DeactivateShooter() { StopShooting(); }
    /// For tests; nothing in the game asks.
    bool IsShooting() const { return nextVolley_.IsActive(); }

    /// From now on it reads that record, whoever changes it.
    void ChangeShooterProperties(SharedShooterProperties& properties) { shared_ = properties; }
    const ShooterProperties& Properties() const { return shared_ ? *shared_ : shooterProperties; }

    /// Fires shots that look like this model, with a trail of that colour, from the scene's pool of them. Those of
    /// the old look that are in flight still land.
    void ChangeProjectile(const ModelSpec& model, Color trail = Color::White);

    /// One volley at whatever stands straight ahead.
    void Shoot();

protected:
    void FollowLevel();
    virtual BulletProperties GenerateBulletProperties() const { return RollBulletProperties(Properties()); }
    /// The level that colours its damage numbers.
    virtual int ShotRarityLevel() const;

private:
    void WaitForVolley();
    void Launch(bool isDouble);
    void LaunchFrom(Vec3 position);

    Ref<Troop> belongedTroop_;
    Ref<SharedShooterProperties> shared_;
    Ref<Damagable> currentTarget_;
    Ref<ShotPool> shots_;
    Tween nextVolley_;
    bool followsLevel_ = false;
};

/// A pet's shooter: its hits are marked as a pet's, in the colour of the pet's rarity.
class PetShooter : public Shooter {
public:
    void Init(int petRarity);

protected:
    BulletProperties GenerateBulletProperties() const override;
    int ShotRarityLevel() const override { return petRarity_; }

private:
    int petRarity_ = 0;
};

}  // namespace qs
