/*
 * Runs one field at a time: a particle effect plus, for fire and electricity, a blast each second
 * at this node. ActivateAreaEffect stops the old field, stores the weapon's damage and schedules
 * the first tick, and each tick schedules the next. StopAreaEffect ends both ticks and particles.
 */
#include "game/run/combat/area_effect_manager.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/render/particle_system.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/run/combat/blast.h"
#include "game/run/combat/damagable.h"
#include "game/run/weapons/weapon_stack.h"

namespace qs {
namespace {

constexpr float FireDamageShare = 0.4f;
constexpr float ElectricDamageShare = 0.5f;

}  // namespace

void AreaEffectManager::Start() {
    TheEvents<LevelEvents>().OnCrashedIntoLevelEndObstacle.Add(this, &AreaEffectManager::StopAreaEffect);
}

void AreaEffectManager::ActivateAreaEffect(AreaEffectType effectType) {
    const auto effect = std::ranges::find(areaEffects, effectType, &AreaEffect::areaEffectType);
    // Leaves before the stop below, so an unknown type does not end a running field.
    if (effect == areaEffects.end()) return Log::Error("Area effect of type {} not found!", EnumName(effectType));

    StopAreaEffect();
    effectInstance_ = SpawnEffect(node(), effect->areaEffectParticleSystem, node().Position());
    effectInstance_->Play();
    // Read once, so a weapon changed later counts only from the next activation.
    baseDamage_ = static_cast<float>(WeaponStack::Instance()->GetEquippedWeaponDamage());
    if (effectType == AreaEffectType::ElectricField) RepeatEverySecond(&AreaEffectManager::DealElectricDamage);
    if (effectType == AreaEffectType::FireField) RepeatEverySecond(&AreaEffectManager::DealExplosiveDamage);
}

// The next tick is set up before the current one runs, so a StopAreaEffect called from within the
// tick still cancels it.
void AreaEffectManager::RepeatEverySecond(void (AreaEffectManager::*tick)()) {
    // Unscaled, or the slow motion that a tick starts would put off the next.
    ticks_ = Tween::Delay(this, 1, [this, tick] {
                 RepeatEverySecond(tick);
                 (this->*tick)();
             }).Unscaled();
}

void AreaEffectManager::StopAreaEffect() {
    ticks_.Kill();
    if (effectInstance_) effectInstance_->Stop();
}

void AreaEffectManager::DealExplosiveDamage() {
    for (const auto& target : SetOffBlast(BlastKind::Fire, node().Position())) {
        if (IsStanding(target)) target->DealDamage(FireDamageShare * baseDamage_);
        // Checked anew, since the damage above may have destroyed or hidden the target. With a
        // base of 50 it takes 20 above, then 8 burn ticks of 12.5.
        if (IsStanding(target)) target->Burn(baseDamage_);
    }
}

void AreaEffectManager::DealElectricDamage() {
    for (const auto& target : SetOffBlast(BlastKind::Electric, node().Position())) {
        if (target) target->DealDamage(ElectricDamageShare * baseDamage_);
    }
}

}  // namespace qs
