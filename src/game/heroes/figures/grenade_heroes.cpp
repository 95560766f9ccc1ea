/*
 * Throws grenades at the crowd's target on a beat and resolves the hit when they come down. Beat
 * paces the throws, Throw launches the missile, and the variant's Land decides what the hit does.
 * The target may vanish in flight, so Land tests it again.
 */
#include "game/heroes/figures/grenade_heroes.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/heroes/figures/hero_missile.h"
#include "game/run/combat/damagable.h"
#include "game/run/combat/projectile.h"
#include "game/run/effects/particle_manager.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {

Task GrenadeHero::Beat() {
    while (true) {
        co_await UnscaledSeconds(grenade_.beatSeconds);
        co_await Until([] { return static_cast<bool>(CurrentTarget()); });
        Throw(CurrentTarget());
    }
}

void GrenadeHero::Throw(Ref<Damagable> target) {
    constexpr float Speed = 20;
    Strike();
    Projectile& grenade = Instantiate(BuildHeroMissile, LooseObjects(), grenade_.model, grenade_.trail);
    // Damage is fixed at the throw; changing weapons during the flight does not alter it.
    grenade.damage = DamageMultiplier() * static_cast<float>(WeaponStack::Instance()->GetEquippedWeaponDamage());
    grenade.node().SetPosition(node().Position() + 1.5f * Axis::Up);

    const Vec3 aim = target->node().Position();
    const float distance = glm::distance(grenade.node().Position(), aim);
    // At 8 units the flight takes 0.4 seconds; below 5 it stays at 0.25, and beyond 10 at 0.5.
    const float seconds = std::clamp(distance / Speed, 0.25f, 0.5f);
    Tween::PunchScale(grenade, 0.75f, seconds, 1, 0);
    Tween::Jump(grenade, aim + Axis::Up, std::clamp(distance / 2, 1.f, 5.f), 1, seconds)
        .OnComplete(grenade, [this, &grenade, target] {
            // Land reads the grenade's damage and position, so it has to run before the missile is
            // retired.
            Land(grenade, target);
            RetireHeroMissile(grenade);
        });
}

void HeroGeneral::Land(Projectile& grenade, Ref<Damagable> target) {
    grenade.DealExplosiveDamage();
    // Tested after the explosion, which may itself have finished the target.
    if (CanBeHit(target)) target->DealDamage(grenade.damage, grenade);
}

void HeroSultan::Land(Projectile& grenade, Ref<Damagable> target) {
    ParticleManager::Instance()->Launch(WorldEffect::GemBurst, grenade.node().Position());
    if (!CanBeHit(target)) return;
    target->DealDamage(grenade.damage, grenade);
    // Only a landed hit adds to the bonus: a perk value of 5 adds 0.05.
    TroopManager::Instance()->shooterProperties.critDamageMultiplier += PerkShare();
    TroopManager::Instance()->ChangeAllTroopBulletProperties();
    FloatText(fmt::format("{}+%{}", SpriteTag(TextSprite::Critical), PerkValue()), Color::Green, 1);
}

}  // namespace qs
