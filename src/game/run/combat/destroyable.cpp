/*
 * Gives a target health that hits lower until it reaches zero, when the effects are cleared and
 * the target is marked destroyed. Init has to run before the first hit, because it sets the cap
 * that LoseHealth clamps to.
 */
#include "game/run/combat/destroyable.h"

#include "engine/base/random.h"
#include "game/run/levels/run_progress.h"
#include "game/run/troops/troop_manager.h"
#include "game/ui/audio/audio_manager.h"

namespace qs {
namespace {

void PlayHitSound() { PlaySound(Sound::Pop, 0, 1, Random::Range(0.35f, 0.5f)); }

}  // namespace

float Destroyable::EraHealthFactor() {
    const ChapterData* era = CurrentEra();
    return TroopManager::Instance()->PreviousWorldDPSMultiplier * static_cast<float>(era ? era->damageMultiplier : 1);
}

void Destroyable::Init() {
    // Run it once, as each call multiplies again: 100 with factors 2 and 1.5 gives 300.
    health *= EraHealthFactor();
    initialHealth = health;
    HandleOnInit();
}

void Destroyable::DealDamage(float damage, Projectile& projectile) {
    if (isHealthFinished) return;
    LoseHealth(damage);
    CreateFloatingDamageText(damage, projectile);
    HandleOnDamageReceived(damage, projectile);
    PlayHitSound();
    if (health > 0) return;
    // Must come before HandleOnHealthFinished, whose ClearAllEffects resets the frozen flag.
    if (IsFrozen()) HandleNearbyObjectsOnFrostExplosion(projectile);
    HandleOnHealthFinished();
}

void Destroyable::DealDamage(float damage) {
    if (isHealthFinished) return;
    LoseHealth(damage);
    HandleOnDamageReceived(damage);
    PlayHitSound();
    // No ice burst here, as that needs a projectile.
    if (health <= 0) HandleOnHealthFinished();
}

void Destroyable::LoseHealth(float damage) { health = std::max(0.f, std::min(health - damage, initialHealth)); }

void Destroyable::HandleOnHealthFinished() {
    isHealthFinished = true;
    ClearAllEffects();
    IsDestroyed = true;
}

}  // namespace qs
