/*
 * Handles the player's shield from raising to breaking. `Raise` puts up the bubble and remembers
 * its kind, and `BreakShiled` uses that to choose between a plain burst and an electric discharge;
 * both throw the player back. The discharge is a routine of three damage pulses that runs on after
 * the break.
 */
#include "game/run/wall/shield_manager.h"

#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/core/time/time_manager.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/combat/damagable.h"
#include "game/run/combat/damagable_layer.h"
#include "game/run/effects/particle_manager.h"
#include "game/run/player/linear_character_controller.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/ui/audio/audio_manager.h"

namespace qs {

void ShieldManager::Raise(bool isElectric) {
    // The flag stays set when the bubble breaks, so later calls do nothing.
    if (std::exchange(wasRaised_, true)) return;
    isElectricShield_ = isElectric;
    if (isElectric) LinearCharacterController::Instance()->SpeedUpPlayer();

    const Color color = Color::Hex(isElectric ? 0xffe45c : 0x7fd8ff, 0.35f);
    MeshRenderer& bubble = AddShape(node(), Shape::Sphere, color, Axis::Forward, Vec3(0));
    bubble.glow = 0.8f;
    shieldObject_ = bubble.node();
    Tween::Scale(shieldObject_, 6.5f, 0.3f).SetEase(Ease::OutBack);
}

void ShieldManager::BreakShiled() {
    if (!IsShieldActive()) return;
    // Read before the node is destroyed, since the break effect needs it.
    const Vec3 place = shieldObject_->Position();
    shieldObject_->Destroy();

    const auto controller = LinearCharacterController::Instance();
    if (isElectricShield_) {
        CameraManager::Instance()->ShakeCamera(0.5f, 0.5f);
        TimeManager::Instance()->EnterSlowMo();
        StartRoutine(Discharge());
        // Takes back the speed-up, which only an electric shield gave.
        controller->ResetMovementSpeed();
        controller->BounceBack(18, 1, 0.4f);
    } else {
        SpawnEffect(Scene::Root(), "road/shield_break", place, 3);
        controller->BounceBack(10, 1, 0.35f);
    }
}

Task ShieldManager::Discharge() {
    constexpr int PulseCount = 3;
    // Read once, so all pulses hit equally hard even if the weapon changes in between.
    const int baseDamage = WeaponStack::Instance()->GetEquippedWeaponDamage();
    for (int i = 0; i < PulseCount; ++i) {
        Pulse(i, baseDamage);
        co_await Seconds(0.2f);
    }
}

void ShieldManager::Pulse(int index, int baseDamage) const {
    constexpr float Spacing = 20;
    constexpr float Radius = 12;
    constexpr int MostTargets = 32;

    // Centres lie 20 apart with a radius of 12, so neighbouring pulses overlap and a target
    // between them can be hit twice.
    const Vec3 center = node().Position() + Spacing * index * Axis::Forward;
    ParticleManager::Instance()->LaunchElectricExplosion(center + 5.f * Axis::Up, Radius);
    PlaySound(Sound::Electric, 0, 0.3f, Random::Range(0.9f, 1.1f));

    auto targets = DamagablesInSphere(center, Radius);
    targets.resize(std::min(Count(targets), MostTargets));
    for (const Ref<Damagable>& target : targets) {
        if (target) target->DealDamage(2.5f * baseDamage);
        // The hit may have destroyed the target, so it is checked again. With a base damage of 10
        // it takes 25 and, if it survives, is electrified with 10.
        if (target && !target->IsDestroyed) target->GetElectrified(static_cast<float>(baseDamage));
    }
}

}  // namespace qs
