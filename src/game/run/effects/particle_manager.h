#pragma once

#include <string>
#include <vector>

#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"

namespace qs {

class UiParticles;

/// Places in `ParticleManager::particleEffects`.
namespace WorldEffect {
enum : int {
    FinishLine,
    Hit,
    Dust,
    Coins,
    LevelUp,
    FirstBooster,  ///< Three in a row, in the order of the boosters.
    Skill = 8,
    Poof,
    Frost,
    Debris,
    GemBurst,
};
}

/// Places in `ParticleManager::UIParticleEffects`.
namespace ScreenEffect {
enum : int { Celebration };
}

/// Plays one-off effects by index, and keeps the pools of those that every shot may need.
class ParticleManager final : public MonoSingleton<ParticleManager> {
public:
    /// Names under assets/effects/.
    std::vector<std::string> particleEffects{
        "confetti",        "hit",   "dust", "coins", "level_up", "boost_double", "boost_bounce",
        "boost_explosive", "skill", "poof", "frost", "debris",   "gem_burst"};
    std::vector<Prefab<UiParticles>> UIParticleEffects;

    // Status effects: they last until their node is deactivated.
    BasicPool<ParticleSystem> FireParticlePool;
    BasicPool<Model> IceBlockPool;
    BasicPool<ParticleSystem> PosionParticlePool;
    BasicPool<ParticleSystem> SparklePool;

    ParticleManager();

    void Init();

    /// The effect, which removes itself, or none for an index outside the list.
    Ref<Node> Launch(int index, Vec3 pos, float scaleMultiplier = 1);
    /// On the front panel, at a screen point.
    /// Nothing in the game calls it yet: screens place their effects by anchored position.
    Ref<Node> LaunchUI(int index, Vec3 pos, float scaleMultiplier = 1);
    /// On the front panel, at an anchored position.
    Ref<Node> LaunchUIScreenPos(int index, Vec3 screenPos, float scaleMultiplier = 1);

    void LaunchElectricExplosion(Vec3 pos, float scaleMultiplier) {
        Explode(electricExplosionPool_, pos, scaleMultiplier);
    }
    void LaunchMagicExplosion(Vec3 pos, float scaleMultiplier) { Explode(magicExplosionPool_, pos, scaleMultiplier); }
    void LaunchFireExplosion(Vec3 pos, float scaleMultiplier) { Explode(fireExplosionPool_, pos, scaleMultiplier); }
    void LaunchPoisonExplosion(Vec3 pos, float scaleMultiplier) { Explode(poisonExplosionPool_, pos, scaleMultiplier); }
    void LaunchIceExplosion(Vec3 pos, float scaleMultiplier) { Explode(iceExplosionPool_, pos, scaleMultiplier); }
    void LaunchSparkleExplosion(Vec3 pos, float scaleMultiplier) {
        Explode(sparkleExplosionPool_, pos, scaleMultiplier);
    }
    /// The spark where a shot lands.
    void LaunchHit(Vec3 pos, float scaleMultiplier) { Explode(hitPool_, pos, scaleMultiplier, MostHits); }
    /// `WorldEffect::Frost` from a pool, since one ice burst may need dozens.
    void LaunchFrost(Vec3 pos, float scaleMultiplier) { Explode(frostPool_, pos, scaleMultiplier); }

private:
    // More of a kind at once would only hide the road and each other.
    static constexpr int MostExplosions = 4;
    static constexpr int MostHits = 10;

    static void Explode(BasicPool<ParticleSystem>& pool, Vec3 position, float scale, int most = MostExplosions);

    BasicPool<ParticleSystem> electricExplosionPool_, fireExplosionPool_, poisonExplosionPool_, iceExplosionPool_,
        sparkleExplosionPool_, magicExplosionPool_, hitPool_, frostPool_;
};

}  // namespace qs
