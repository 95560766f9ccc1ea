#pragma once

#include <string>
#include <vector>

#include "game/run/environment/environment_data.h"

namespace qs {

/// What an era looks like: its surroundings, its troops' clothes and weapons, and its wall. Levels and sizes beyond
/// the lists give the nearest entry.
struct EraLook {
    EnvironmentData environment;
    Color wallColor;  ///< For the fragments of a block.

    /// The troop's body in the era's outfit, with the marks of its weapon level.
    const ModelSpec& Troop(int level) const { return ClampedAt(troops, level); }
    /// The grip is at the origin, and the business end points along +Z.
    const ModelSpec& Weapon(int level) const { return ClampedAt(weapons, level); }
    /// Centred, and flying along +Z.
    const ModelSpec& Projectile(int level) const { return ClampedAt(projectiles, level); }
    /// Stands on the origin and fills a cube of side 1.
    const ModelSpec& Wall(int size) const { return ClampedAt(walls, size); }

    std::vector<ModelSpec> troops, weapons, projectiles, walls;
};

/// The look in assets/looks/`eraId`.json, read once.
const EraLook& GetEraLook(const std::string& eraId);
/// That of the era being played, or of the first when there is none.
const EraLook& CurrentEraLook();

}  // namespace qs
