/*
 * Effects come about in two ways: Launch and LaunchUIScreenPos make a new one from an indexed list
 * at each call, while Explode takes one from a pool and starts it again. Init gives the pools
 * their builders and this manager's node as their home, so it has to run before the first
 * explosion. The list of screen effects is filled earlier, by the constructor; launching from it
 * needs the UIManager and its front panel to be there.
 */
#include "game/run/effects/particle_manager.h"

#include "engine/ui/ui_particles.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

BasicPool<ParticleSystem> EffectPool(Node& home, const char* effect) {
    // Captures the pointer, not the text, and the pool may build at any later time: the name has
    // to outlive the pool, as a string literal does.
    const auto build = [effect](Node& parent) -> ParticleSystem& {
        // Switched off rather than destroyed when done, which is also how Explode tells that it no
        // longer plays.
        return parent.AddChild(effect).Add<ParticleSystem>(effect, WhenDone::Deactivate);
    };
    return {build, home, 0};
}

UiParticles& BuildCelebration(Node& parent) {
    auto& confetti = parent.AddChild("Celebration").Add<UiParticles>();
    confetti.colors = {Color::Hex(0xf4455a), Color::Hex(0xffb020), Color::Hex(0x3ccb4e), Color::Hex(0x2f8ff0),
                       Color::Hex(0x9b5cf6)};
    confetti.burst = 60;
    confetti.lifetime = {1, 1.8f};
    confetti.speed = {300, 1000};
    confetti.direction = {20, 160};
    confetti.gravity = 900;
    confetti.playOnEnable = true;
    return confetti;
}

}  // namespace

ParticleManager::ParticleManager() : UIParticleEffects{BuildCelebration} {}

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
    hitPool_ = EffectPool(node(), "hit");
    frostPool_ = EffectPool(node(), "frost");
}

Ref<Node> ParticleManager::Launch(int index, Vec3 pos, float scaleMultiplier) {
    // With the 13 names listed by default, 12 is the last valid index and 13 gives null.
    if (!HasIndex(particleEffects, index)) return nullptr;
    return SpawnEffect(node(), particleEffects[index], pos, scaleMultiplier).node();
}

Ref<Node> ParticleManager::LaunchUI(int index, Vec3 pos, float scaleMultiplier) {
    const Ref<Node> effect = LaunchUIScreenPos(index, {}, scaleMultiplier);
    // Has to follow the launch, which puts the effect at the anchored origin. It is null for an
    // index outside the list.
    if (effect) effect->SetPosition(pos);
    return effect;
}

Ref<Node> ParticleManager::LaunchUIScreenPos(int index, Vec3 screenPos, float scaleMultiplier) {
    constexpr float LingerSeconds = 2;
    if (!HasIndex(UIParticleEffects, index)) return nullptr;
    UiParticles& particles = Instantiate(UIParticleEffects[index], *UIManager::Instance()->frontPanel);
    Node& effect = particles.node();
    effect.SetAnchoredPosition(screenPos);
    // Multiplies the prefab's own scale: 0.5 with a multiplier of 2 gives 1.
    effect.SetScale(effect.Scale() * scaleMultiplier);
    // Pieces thrown last outlive the duration; those of the celebration by up to 1.8 seconds,
    // which the linger covers.
    effect.DestroyAfter(particles.duration + LingerSeconds);
    return effect;
}

void ParticleManager::Explode(BasicPool<ParticleSystem>& pool, Vec3 position, float scale, int most) {
    const auto isPlaying = [](Ref<ParticleSystem> effect) { return effect->node().IsActiveSelf(); };
    // At a limit of 4, a fifth request while four are active is dropped, not queued.
    if (std::ranges::count_if(pool.Objects, isPlaying) >= most) return;
    ParticleSystem& explosion = pool.GetInstance();
    explosion.node().SetPosition(position);
    explosion.node().SetScale(scale);
    explosion.Play();
}

}  // namespace qs
