#pragma once

#include "game/heroes/figures/hero.h"
#include "game/heroes/figures/orbiter_ring.h"

namespace qs {

/// Throws the powder kegs that circle him at the wall.
class HeroPirate : public Hero {
public:
    HeroPirate(const HeroRig& rig, OrbiterRing ring) : Hero(rig), orbs(std::move(ring)) {}

private:
    void HandleOnSkillActivated(const SkillData& skill) override;
    void HandleOnEnable() override;
    void ThrowBarrels();
    void ThrowBarrel(int index, Vec3 row);

    OrbiterRing orbs;
};

}  // namespace qs
