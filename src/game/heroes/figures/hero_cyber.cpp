/*
 * Damages the crowd's target on a fixed beat, once for each beam that links a slot to it.
 * Selecting a target creates the beams and lets them widen, and deselecting removes them.
 * LateUpdate() redraws them between slot and target, while Beat() runs on its own timer and deals
 * the damage. Both share beams_, so the number of hits follows the beams that exist, not the
 * slots.
 */
#include "game/heroes/figures/hero_cyber.h"

#include "engine/render/line.h"
#include "engine/tween/tween.h"
#include "game/core/config/skill_data.h"
#include "game/run/combat/damagable.h"
#include "game/run/combat/projectile.h"
#include "game/run/combat/target_selector.h"
#include "game/run/weapons/weapon_stack.h"

namespace qs {
namespace {

constexpr float BeatSeconds = 0.4f;
constexpr float DamageSharePerBeam = 0.35f;
constexpr float BeamWidth = 0.45f;

}  // namespace

void HeroCyber::HandleOnSkillActivated(const SkillData& skill) {
    if (skill.skillType == SkillType::AddSlots) slots_.Add(skill.value);
}

void HeroCyber::HandleOnEnable() {
    Listen(TargetSelector::Instance()->OnTargetSelected, &HeroCyber::HandleOnTargetSelected);
    Listen(TargetSelector::Instance()->OnTargetDeselected, &HeroCyber::HandleOnTargetDeselected);
}

void HeroCyber::HandleOnTargetSelected(Damagable& /*target*/) {
    beams_.Resize(node(), slots_.Size());
    // Comes after Resize(), so that old and new beams alike start from zero width before they
    // widen in turn.
    beams_.SetWidth(0);
    for (int i = 0; i < beams_.Size(); ++i) {
        Line& beam = beams_.At(i);
        // A beam kept from the last target may still be widening; two tweens would fight over its
        // width.
        Tween::KillAll(beam);
        Tween::Field(beam, &Line::width, BeamWidth, 0.15f)
            .SetDelay(0.05f * static_cast<float>(i))
            .SetEase(Ease::OutBack);
    }
}

void HeroCyber::HandleOnTargetDeselected() { beams_.Resize(node(), 0); }

Task HeroCyber::Beat() {
    // One projectile serves as the source of all hits, moved and given fresh damage on each beat.
    const Ref<Projectile> source = node().AddChild("BeamSource").Add<Projectile>();
    while (true) {
        co_await UnscaledSeconds(BeatSeconds);
        const Ref<Damagable> target = CurrentTarget();
        if (!target) continue;
        source->damage = DamageSharePerBeam * WeaponStack::Instance()->GetEquippedGearWeaponDamage();
        source->node().SetPosition(target->node().Position() + Axis::Up);
        // An earlier beam may finish the target, so each hit checks again. Three beams deal 3 *
        // 0.35 = 1.05 times the gear weapon's damage per beat.
        for (int i = 0; i < beams_.Size() && CanBeHit(target); ++i) target->DealDamage(source->damage, *source);
    }
}

void HeroCyber::LateUpdate() {
    const Ref<Damagable> target = CurrentTarget();
    if (!target) return;
    const Vec3 end = target->node().Position() + Vec3(0, 2.5f, -0.3f);
    for (int i = 0; i < beams_.Size(); ++i) {
        // Each beam has a slot at its index, because beams are made from the slot count and this
        // class does not remove slots.
        beams_.Stretch(i, slots_.Orbiters()[i].orbiterTransform->Position() + Axis::Forward, end);
    }
}

}  // namespace qs
