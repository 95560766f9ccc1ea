/*
 * Handles a projectile's hit in a fixed order: listeners, haptics, the floating number, then the
 * damage hook that subclasses override. DescribeHit chooses the number's look, and damage without
 * a projectile goes straight to its own hook.
 */
#include "game/run/combat/damagable.h"

#include "engine/base/random.h"
#include "game/core/util/texts.h"
#include "game/run/combat/projectile.h"
#include "game/ui/audio/haptics.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/widgets/floating_text.h"

namespace qs {

DamageNumber DescribeHit(float damage, const BulletProperties& bullet) {
    constexpr float CriticalSize = 1.6f;
    DamageNumber number{.text = Extentions::ToStringShortenedNumber(damage, "0.0")};
    if (bullet.isCrit) {
        number = {.text = SpriteTag(TextSprite::Critical) + " " + number.text, .size = CriticalSize, .rolls = false};
    }
    if (bullet.projectileType == ProjectileType::Pet) {
        // Builds on the critical look: a pet's critical hit has the critical tag, the number and
        // the paw, at size 2 * 1.6 = 3.2.
        number = {.text = number.text + SpriteTag(TextSprite::Paw), .size = 2 * number.size, .rolls = false};
    }
    return number;
}

void Damagable::Interact(Node& /*interactor*/) { ClearAllEffects(); }

void Damagable::DealDamage(float damage, Projectile& projectile) {
    OnShotReceived.Invoke();
    Haptics::Medium();
    CreateFloatingDamageText(damage, projectile);
    HandleOnDamageReceived(damage, projectile);
}

void Damagable::DealDamage(float damage) { HandleOnDamageReceived(damage); }

void Damagable::CreateFloatingDamageText(float damage, Projectile& projectile) {
    // Drops only the number; the damage still counts.
    if (FloatingText::Instance()->IsCrowded()) return;
    const auto [text, size, rolls] = DescribeHit(damage, projectile.bulletProperties);
    // A point in the unit sphere plus one up lies at a height of 0 to 2 units above the node,
    // unless a subclass overrides the place.
    const Vec3 position = DamageNumberPlace(Random::InsideUnitSphere());
    const auto animation = rolls ? FloatingText::TextAnimation::Roll : FloatingText::TextAnimation::Default;
    FloatingText::Instance()->LaunchWorldSpace(text, position, projectile.rarityLevel, size, animation);
}

Vec3 Damagable::DamageNumberPlace(Vec3 spread) const { return node().Position() + spread + Axis::Up; }

}  // namespace qs
