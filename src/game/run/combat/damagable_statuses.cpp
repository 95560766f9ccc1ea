// The status effects of a Damagable: fire, poison and electricity, which tick, and ice, which waits to be shattered.
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/core/time/time_manager.h"
#include "game/run/combat/damagable.h"
#include "game/run/combat/damagable_layer.h"
#include "game/run/combat/projectile.h"
#include "game/run/effects/particle_manager.h"

namespace qs {
namespace {

// A shot of 40 damage gives ticks of 10: fire deals 8 of them for 80 in 2.4 seconds, poison and
// electricity 4 each for 40 in 0.8.
constexpr float DamageSharePerTick = 0.25f;
constexpr float IceBurstRadius = 7;
constexpr float IceBurstDamageShare = 0.5f;
constexpr float IceExplosionScale = 8;

struct StatusRule {
    int ticks;
    float interval;
    BasicPool<ParticleSystem> ParticleManager::* pool;
};

/// By `Damagable::StatusKind`.
constexpr StatusRule StatusRules[] = {
    {.ticks = 8, .interval = 0.3f, .pool = &ParticleManager::FireParticlePool},
    {.ticks = 4, .interval = 0.2f, .pool = &ParticleManager::PosionParticlePool},
    {.ticks = 4, .interval = 0.2f, .pool = &ParticleManager::SparklePool},
};

void Attach(Node& effect, Node& target) {
    effect.SetParent(target, Keep::LocalPlace);
    effect.SetLocalPosition({});
}

// Kills the tweens first, as one left running would go on scaling the effect in its next use. The
// scale is reset because shrinking ends at zero or flat.
void ReturnToPool(Node& effect) {
    Tween::KillAll(effect);
    effect.SetActive(false);
    effect.SetScale(1);
}

void ShrinkIntoPool(Node& effect, Vec3 scale, float seconds) {
    // Detached so that the shrinking effect stays visible when its target is hidden or destroyed.
    effect.Unparent();
    Tween::Scale(effect, scale, seconds).SetEase(Ease::InBack).OnComplete(effect, [&effect] { ReturnToPool(effect); });
}

}  // namespace

void Damagable::Burn(Projectile& projectile) { StartStatus(Fire, projectile.damage, &projectile); }
void Damagable::Burn(float damage) { StartStatus(Fire, damage, nullptr); }
void Damagable::GetPoisoned(Projectile& projectile) { StartStatus(Poison, projectile.damage, &projectile); }
void Damagable::GetElectrified(Projectile& projectile) { StartStatus(Electricity, projectile.damage, &projectile); }
void Damagable::GetElectrified(float damage) { StartStatus(Electricity, damage, nullptr); }

void Damagable::StartStatus(StatusKind kind, float damage, Projectile* projectile) {
    Status& status = statuses_[kind];
    // The old routine goes first, or two would tick at once.
    status.ticks.Stop();
    // Nothing ticks on a hidden target, so a particle given to one would never come back.
    if (!node().IsActive()) return;
    // The old flag tells a first hit from a repeat: only a first takes a particle from the pool,
    // while a repeat keeps the one it has.
    if (!std::exchange(status.isOn, true)) {
        Node& particle = NodeOf((*ParticleManager::Instance().*StatusRules[kind].pool).GetInstance());
        Attach(particle, node());
        particle.SetScale(1.5f);
        Tween::Scale(particle, 1, 0.3f).SetEase(Ease::InBack);
        status.particle = particle;
    }
    status.ticks = StartRoutine(TickStatus(kind, DamageSharePerTick * damage, projectile));
}

Task Damagable::TickStatus(StatusKind kind, float damagePerTick, Ref<Projectile> projectile) {
    // Remembered before the first wait, because the projectile may be gone later. A null one then
    // ends the status early, whereas damage that never had one keeps ticking.
    const bool isFromShot = static_cast<bool>(projectile);
    for (int tick = 0; tick < StatusRules[kind].ticks; ++tick) {
        co_await Seconds(StatusRules[kind].interval);
        if (!isFromShot) {
            DealDamage(damagePerTick);
        } else if (projectile) {
            DealDamage(damagePerTick, *projectile);
        } else {
            break;
        }
    }
    EndStatus(kind);
}

void Damagable::EndStatus(StatusKind kind) {
    // Empties the slot before anything else, so a second call finds no particle and cannot send
    // the same one back twice.
    const Status status = std::exchange(statuses_[kind], {});
    status.ticks.Stop();
    if (status.particle) ShrinkIntoPool(*status.particle, Vec3(0), 0.6f);
}

// Melts the ice without a burst or damage, unlike a second Freeze.
void Damagable::ClearAllEffects() {
    for (const StatusKind kind : {Fire, Poison, Electricity}) EndStatus(kind);
    isFrozen_ = false;
    if (const auto block = std::exchange(freezeBlock_, {})) {
        // Finishes the punch from Freeze, so that it does not fight the shrinking over the block's
        // scale.
        Tween::CompleteAll(block);
        ShrinkIntoPool(*block, {1, 0, 1}, 0.3f);
    }
}

void Damagable::Freeze(Projectile& projectile) {
    if (isFrozen_) {
        RemoveIce();
        ParticleManager::Instance()->LaunchIceExplosion(node().Position(), IceExplosionScale);
        TimeManager::Instance()->EnterSlowMo();
        HandleNearbyObjectsOnFrostExplosion(projectile);
        return;
    }
    isFrozen_ = true;
    Node& block = NodeOf(ParticleManager::Instance()->IceBlockPool.GetInstance());
    Attach(block, node());
    block.SetLocalEuler({0, Random::Range(-190.f, -170.f), 0});
    block.SetScale(1);
    Tween::PunchScale(block, 0.2f, 0.3f, 0, 0).SetEase(Ease::InBack);
    freezeBlock_ = block;
}

void Damagable::RemoveIce() {
    isFrozen_ = false;
    if (const auto block = std::exchange(freezeBlock_, {})) ReturnToPool(*block);
}

void Damagable::HandleNearbyObjectsOnFrostExplosion(Projectile& projectile) {
    for (const auto& neighbour : DamagablesInSphere(node().Position(), IceBurstRadius)) {
        // Damage to an earlier neighbour may have destroyed this one.
        if (!neighbour || neighbour.Get() == this) continue;
        if (!neighbour->isFrozen_) {
            // The neighbour is not frozen, so this only encases it and the burst does not spread
            // further.
            neighbour->Freeze(projectile);
            continue;
        }
        // Read now, since the damage may destroy the neighbour before the frost is launched.
        const Vec3 position = neighbour->node().Position();
        // Thawed before it is hurt, because a Destroyable that dies while frozen sets off a burst
        // of its own.
        neighbour->RemoveIce();
        neighbour->DealDamage(IceBurstDamageShare * projectile.damage, projectile);
        ParticleManager::Instance()->LaunchFrost(position, IceExplosionScale);
    }
}

}  // namespace qs
