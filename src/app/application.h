#pragma once

#include <filesystem>
#include <functional>

#include "engine/engine.h"

namespace qs {

/// One launch of the game, with or without a window: the engine, the services and the scenes, put together.
class Application {
public:
    /// Opens the save folder and queues the boot scene. `prepare` runs first, to set the clock, the seed or the log.
    /// Throws, with a message for the player, when the game cannot start.
    explicit Application(const std::filesystem::path& saveDir, const std::function<void()>& prepare = {});

    Engine& engine() { return engine_; }

private:
    Engine engine_;
};

/// Whether the game scene stands and has faded in; a new era's fly-over may still hold its interface back.
bool HasGameSceneFadedIn();
/// Whether a player can act: the game scene and its interface have faded in.
bool IsGameReady();

}  // namespace qs
