#pragma once

#include "game/heroes/figures/hero.h"
#include "game/heroes/figures/orbiter_ring.h"

namespace qs {

/// Each of his imps raises the crowd's damage and fire rate.
class HeroDemon : public Hero {
public:
    HeroDemon(const HeroRig& rig, OrbiterRing ring) : Hero(rig), orbs(std::move(ring)) {}

private:
    void HandleOnSkillActivated(const SkillData& skill) override;
    void UpdateBonus();
    static void SacrificeTroop(float damageShare);

    OrbiterRing orbs;
    float currentDamageMultiplierAddition = 0;
};

}  // namespace qs
