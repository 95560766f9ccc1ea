/*
 * Plays the effect for one kind of blast, starts slow motion and collects the targets around it.
 * It deals no damage itself: callers go through the returned list, decide what each target suffers
 * and test each entry before touching it.
 */
#include "game/run/combat/blast.h"

#include "engine/base/random.h"
#include "game/core/time/time_manager.h"
#include "game/run/combat/damagable.h"
#include "game/run/combat/damagable_layer.h"
#include "game/run/effects/particle_manager.h"
#include "game/ui/audio/audio_manager.h"

namespace qs {
namespace {

constexpr float BlastRadius = 7;

void PlayThud() { PlaySound(Sound::ClickDown, 0, 0.3f, Random::Range(0.25f, 0.3f)); }

}  // namespace

std::vector<Ref<Damagable>> SetOffBlast(BlastKind kind, Vec3 position) {
    ParticleManager& particles = *ParticleManager::Instance();
    switch (kind) {
        case BlastKind::Fire:
            particles.LaunchFireExplosion(position, 8);
            PlayThud();
            break;
        case BlastKind::Electric:
            particles.LaunchElectricExplosion(position, 5);
            PlaySound(Sound::Electric, 0, 0.3f, Random::Range(0.9f, 1.1f));
            break;
        case BlastKind::Poison:
            particles.LaunchPoisonExplosion(position, 8);
            PlayThud();
            break;
        case BlastKind::Sparkle: particles.LaunchSparkleExplosion(position, 3.7f); break;
    }
    TimeManager::Instance()->EnterSlowMo();
    // The reach is 7 for each kind, whatever size the effect is drawn at.
    return DamagablesInSphere(position, BlastRadius);
}

bool IsStanding(Ref<Damagable> target) { return target && target->node().IsActive(); }

}  // namespace qs
