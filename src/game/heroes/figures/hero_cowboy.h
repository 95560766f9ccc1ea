#pragma once

#include "game/core/pools/basic_pool.h"
#include "game/heroes/figures/hero.h"
#include "game/heroes/figures/orbiter_ring.h"

namespace qs {

class Projectile;

/// Fires every bullet that circles him at the crowd's target, on a beat.
class HeroCowboy : public Hero {
public:
    HeroCowboy(const HeroRig& rig, OrbiterRing ring) : Hero(rig), bullets(std::move(ring)) {}

private:
    void HandleOnSkillActivated(const SkillData& skill) override;
    void HandleOnLevelStarded() override;
    Task Beat();
    void Shoot();
    void FireBullet(int index, Ref<Damagable> target);

    OrbiterRing bullets;
    BasicPool<Projectile> bulletPool;
};

}  // namespace qs
