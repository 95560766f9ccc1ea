#include "game/run/effects/particle_manager.h"

#include "engine/base/log.h"

namespace qs {
namespace {

BasicPool<ParticleSystem> EffectPool(Node& home, const char* effect) {
    const auto build = [effect](Node& parent) -> ParticleSystem& {
        return parent.AddChild(effect).Add<ParticleSystem>(effect, WhenDone::Deactivate);
    };
    return {build, home, 0};
}

}  // namespace

void ParticleManager::Init() {
    FireParticlePool = EffectPool(node(), "burning");
    IceBlockPool = {[](Node& parent) -> Model& { return SpawnModel(parent, "effects/ice_block"); }, node(), 0};
    PosionParticlePool = EffectPool(node(), "poisoned");
    SparklePool = EffectPool(node(), "electrified");
    electricExplosionPool_ = EffectPool(node(), "explosion_electric");
    fireExplosionPool_ = EffectPool(node(), "explosion_fire");
    poisonExplosionPool_ = EffectPool(node(), "explosion_poison");
    iceExplosionPool_ = EffectPool(node(), "explosion_ice");
    sparkleExplosionPool_ = EffectPool(node(), "explosion_sparkle");
    magicExplosionPool_ = EffectPool(node(), "explosion_magic");
}

Ref<Node> ParticleManager::Launch(int index, Vec3 pos, float scaleMultiplier) {
    if (!HasIndex(particleEffects, index)) return nullptr;
    return SpawnEffect(node(), particleEffects[index], pos, scaleMultiplier).node();
}

// TODO(run/effects): the screen effects.
Ref<Node> ParticleManager::LaunchUI(int, Vec3, float) { return nullptr; }
Ref<Node> ParticleManager::LaunchUIScreenPos(int, Vec3, float) { return nullptr; }

void ParticleManager::LaunchElectricExplosion(Vec3 pos, float scaleMultiplier) {
    Log::Info("Launching Electric Explosion");
    Explode(electricExplosionPool_, pos, scaleMultiplier);
}

void ParticleManager::Explode(BasicPool<ParticleSystem>& pool, Vec3 position, float scale) {
    ParticleSystem& explosion = pool.GetInstance();
    explosion.node().SetPosition(position);
    explosion.node().SetScale(scale);
    explosion.Play();
}

}  // namespace qs
