#pragma once

#include <optional>

#include "game/core/mono_singleton.h"
#include "game/persistence/race_bundle.h"

namespace qs {

/// The names under which the scenes are registered.
namespace SceneName {
inline constexpr const char* Boot = "Boot";
inline constexpr const char* Loader = "Loader";
inline constexpr const char* Game = "Game";
}  // namespace SceneName

/// Keeps the level counter, and ends the scene by fading out and building it anew.
class SceneController : public MonoSingleton<SceneController> {
public:
    /// Counted from 0, in the active save scope.
    int levelNo = 0;

    void Init();

    /// Moves on to the next level.
    void NextScene(float delay = 0);
    /// Builds the same level again, in whatever mode has been saved.
    void RetryScene(float delay = 0);

private:
    Task LoadNextLevel(float delay);
    Task Reload(float delay);
    static Task CoverScreen();
    void StoreLevelNo() const;

    bool playedInRace_ = false;
    std::optional<RaceScope> playedCycle_;
};

}  // namespace qs
