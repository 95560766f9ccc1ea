#pragma once

#include <string>

#include "engine/base/math.h"

namespace qs {

class Node;
class Projectile;

/// Something for a hero to throw: a model with a trail, and a projectile without effects as the source of its hits.
Projectile& BuildHeroMissile(Node& parent, std::string model, Color trail);
/// Hides a missile that has landed. It is destroyed once the fires that it lit, which need it, have burnt out.
void RetireHeroMissile(Projectile& missile);

}  // namespace qs
