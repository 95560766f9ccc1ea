#pragma once

#include "engine/base/event.h"
#include "game/core/game_mode.h"
#include "game/core/mono_singleton.h"

namespace qs {

class CanvasGroup;

/// Dresses the scene for its game mode: which screens and tab bars show, and how the finish panel ends a raid.
class GameModeManager : public MonoSingleton<GameModeManager> {
public:
    GameMode currentGameMode = GameMode::Normal;
    /// What a raid shows in place of the pre-run screen; none in the other modes.
    Ref<CanvasGroup> raidUIContent;
    /// Raised once the start-up has dressed the scene for its mode: the features that a mode changes follow it.
    Event<GameMode> OnDressed;

    void Init();

private:
    void DressForRaid();
    void HandleOnLevelStarted();
};

}  // namespace qs
