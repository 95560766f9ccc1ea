/*
 * Builds the thrown models that heroes use as sources of damage, and removes them in two steps,
 * first hidden and later destroyed.
 */
#include "game/heroes/figures/hero_missile.h"

#include "engine/render/model.h"
#include "engine/render/trail.h"
#include "engine/tween/tween.h"
#include "game/run/combat/projectile.h"

namespace qs {

Projectile& BuildHeroMissile(Node& parent, std::string model, Color trail) {
    Node& node = SpawnModel(parent, std::move(model)).node();
    node.Add<Trail>(trail, 0.4f, 0.15f);
    return node.Add<Projectile>();
}

void RetireHeroMissile(Projectile& missile) {
    // Has to outlast any fire that a missile lights, or the fire would lose its source.
    constexpr float LongestFireSeconds = 3;
    missile.node().SetActive(false);
    Tween::Delay(missile, LongestFireSeconds, [&missile] { missile.node().Destroy(); });
}

}  // namespace qs
