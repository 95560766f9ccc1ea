#pragma once

#include "game/core/game_manager.h"

namespace qs {

/// The features' answers to what the game manager asks.
GameHooks FeatureHooks();

}  // namespace qs
