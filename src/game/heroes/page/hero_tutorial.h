#pragma once

#include "engine/async/task.h"

namespace qs {

/// The era that brings the first hero.
inline constexpr int HeroTutorialEra = 5;

/// Leads the player to equip the first hero, then brings the scroll blocks into the wall.
Task PlayHeroTutorial();

}  // namespace qs
