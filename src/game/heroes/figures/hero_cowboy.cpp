/*
 * Shoots one pooled bullet per orbiter at the crowd's target, over and over while the level runs.
 * The level start fills the pool and launches Beat(), which calls Shoot(), which calls
 * FireBullet() for each orbiter. Bullets fly by tween, not by physics: the hit is dealt when the
 * tween ends, to the target picked at the shot.
 */
#include "game/heroes/figures/hero_cowboy.h"

#include "engine/tween/tween.h"
#include "game/core/config/skill_data.h"
#include "game/heroes/figures/hero_missile.h"
#include "game/run/combat/damagable.h"
#include "game/run/combat/projectile.h"
#include "game/run/player/gm_player.h"
#include "game/run/weapons/weapon_stack.h"

namespace qs {
namespace {

constexpr float BulletSpeed = 50;
constexpr float BulletScale = 0.7f;
constexpr float BlindRange = 30;

Projectile& BuildBullet(Node& parent) {
    Projectile& bullet = BuildHeroMissile(parent, "heroes/bullet", Color::Hex(0xffd83d));
    bullet.node().SetScale(BulletScale);
    return bullet;
}

}  // namespace

void HeroCowboy::HandleOnSkillActivated(const SkillData& skill) {
    if (skill.skillType == SkillType::AddBullets) bullets.Add(skill.value);
}

void HeroCowboy::HandleOnLevelStarded() {
    // The pool has to exist before the beat starts, since FireBullet() draws from it.
    bulletPool = BasicPool<Projectile>(BuildBullet, LooseObjects(), 0);
    StartRoutine(Beat());
}

Task HeroCowboy::Beat() {
    // The perk value counts tenths of a second, so 8 gives a shot every 0.8 s. It is read once, so
    // a change during the level does not alter the beat.
    const float shootInterval = static_cast<float>(PerkValue()) / 10;
    while (true) {
        co_await UnscaledSeconds(shootInterval);
        if (!isInSkillPurchaseArea) Shoot();
    }
}

void HeroCowboy::Shoot() {
    Strike();
    for (int i = 0; i < bullets.Size(); ++i) FireBullet(i, CurrentTarget());
}

void HeroCowboy::FireBullet(int index, Ref<Damagable> target) {
    Node& orbiter = *bullets.Orbiters()[index].orbiterTransform;
    // Without a target the bullet flies to a point 30 ahead of the player, and no damage follows.
    const Vec3 aim =
        target ? target->node().Position() : GMPlayer::Instance()->node().Position() + BlindRange * Axis::Forward;

    Projectile& bullet = bulletPool.GetInstance();
    bullet.damage = static_cast<float>(WeaponStack::Instance()->GetEquippedWeaponDamage());
    bullet.node().SetPosition(orbiter.Position());
    bullet.node().LookAt(aim);

    // Each further orbiter adds 0.05 s to the flight, so that a volley lands in sequence. Bullet 3
    // at a distance of 25 takes 0.15 + 25 / 50 = 0.65 s.
    const float seconds = 0.05f * static_cast<float>(index) + glm::distance(orbiter.Position(), aim) / BulletSpeed;
    Tween::PunchScale(bullet, 0.35f, seconds);
    // The target may have died during the flight, so it is checked again on landing. Hiding the
    // bullet comes first and happens on a miss too.
    Tween::Move(bullet, aim + 3.f * Axis::Up, seconds).SetEase(Ease::InCubic).OnComplete(bullet, [&bullet, target] {
        bullet.node().SetActive(false);
        if (CanBeHit(target)) target->DealDamage(bullet.damage, bullet);
    });

    // The orbiter vanishes with the shot and grows back within 0.2 s, as if reloaded.
    orbiter.SetScale(0);
    Tween::Scale(orbiter, OrbiterRing::OrbiterScale, 0.2f).SetEase(Ease::OutBack);
}

}  // namespace qs
