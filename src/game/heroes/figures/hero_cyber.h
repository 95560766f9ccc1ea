#pragma once

#include "game/heroes/figures/hero.h"
#include "game/heroes/figures/orbiter_ring.h"
#include "game/heroes/figures/wavy_beams.h"

namespace qs {

/// Links each of its drones to the crowd's target by a beam, which hurts as the gear weapon does.
class HeroCyber : public Hero {
public:
    HeroCyber(const HeroRig& rig, OrbiterRing ring) : Hero(rig), slots_(std::move(ring)) {}

private:
    void HandleOnSkillActivated(const SkillData& skill) override;
    void LateUpdate() override;
    void HandleOnEnable() override;
    void HandleOnLevelStarded() override { StartRoutine(Beat()); }
    void HandleOnTargetSelected(Damagable& target);
    void HandleOnTargetDeselected();
    Task Beat();

    OrbiterRing slots_;
    /// Beam i starts at slot i. A slot that came after the target has none yet.
    WavyBeams beams_{Color::Hex(0x3fe8ff), 0.5f};
};

}  // namespace qs
