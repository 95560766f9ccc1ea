#pragma once

namespace qs {

struct GameHooks;

/// The features' answers to what the game manager asks.
GameHooks FeatureHooks();

}  // namespace qs
