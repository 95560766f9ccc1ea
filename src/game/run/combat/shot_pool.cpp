#include "game/run/combat/shot_pool.h"

#include <fmt/format.h>

#include <map>

#include "engine/async/wait.h"
#include "engine/base/context.h"
#include "engine/scene/scene.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"

namespace qs {
namespace {

/// Of each pool. A few hundred cost well under a millisecond.
constexpr int ShotsLetGoPerFrame = 100;

struct ScenePools {
    /// By look; those of earlier scenes read as none.
    std::map<std::string, Ref<ShotPool>, std::less<>> byLook;
};

std::string LookKey(const ModelSpec& model, Color trail) {
    std::string key = model.model;
    for (const auto& [name, color] : model.palette)
        key += fmt::format(" {}={},{},{},{}", name, color.r, color.g, color.b, color.a);
    for (const std::string& extra : model.extras) key += " +" + extra;
    return key + fmt::format(" trail={},{},{},{}", trail.r, trail.g, trail.b, trail.a);
}

}  // namespace

ShotPool& ShotPool::Of(const ModelSpec& model, Color trail) {
    Ref<ShotPool>& pool = Slot<ScenePools>().byLook[LookKey(model, trail)];
    if (!pool) {
        // At the top of the scene, where the crowd's movement does not carry them along.
        Node& shots = Scene::Root().AddChild("Shots");
        pool =
            shots.Add<ShotPool>(BasicPool<Projectile>(ProjectilePrefab(model, trail), shots, 0, Reuse::LastReturned));
    }
    return *pool;
}

void ShotPool::Start() {
    auto* events = FindEvents<LevelEvents>();
    if (!events) return;
    events->OnLevelFinished.Add(this, &ShotPool::TerminateAll);
    // A level played again in the same scene fills it anew.
    events->OnLevelStarted.Add(this, [this] { lettingGo_.Stop(); });
}

void ShotPool::TerminateAll() {
    for (const auto& shot : pool_.Objects) {
        if (shot && shot->node().IsActiveSelf()) shot->TerminateProjectile();
    }
    lettingGo_.Stop();
    lettingGo_ = StartRoutine(LetShotsGo());
}

Task ShotPool::LetShotsGo() {
    // Those still shrinking stay until they are back.
    while (!pool_.Objects.empty()) {
        co_await NextFrame();
        pool_.SetCapacity(std::max(Count(pool_.Objects) - ShotsLetGoPerFrame, 0));
    }
}

}  // namespace qs
