#pragma once

#include "game/core/pools/basic_pool.h"
#include "game/heroes/figures/hero.h"
#include "game/heroes/figures/orbiter_ring.h"

namespace qs {

class EvolveFragment;

/// Makes every hit on a totem count for more, and each of his orbs shed a fragment.
class HeroWizard : public Hero {
public:
    HeroWizard(const HeroRig& rig, OrbiterRing ring) : Hero(rig), orbs(std::move(ring)) {}

private:
    void HandleOnSkillActivated(const SkillData& skill) override;
    void HandleOnEnable() override;
    void HandleOnLevelStarded() override;
    void HandleOnEvolveValueAdded(int value);

    OrbiterRing orbs;
    BasicPool<EvolveFragment> fragmentPool;
};

}  // namespace qs
