#pragma once

#include "game/core/flow/level.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// Places the level template that the level counter and the game mode call for.
class LevelManager : public MonoSingleton<LevelManager> {
public:
    /// The level counter as the scene began.
    int levelNo = 0;
    // Where the current era began
    int previousWorldCompleteLevel = 0;
    int previousWorldPrestigeLevel = 0;

    void Init();

    /// None when no template fits.
    Ref<Level> GetCurrentLevel() const { return currentLevel_; }
    /// The levels finished in this era.
    int GetWorldPlayedLevelCount() const;
    int GetWorldPrestigeCount() const;
    int GetPlayedLevelCountAfterPrestige() const;

private:
    Ref<Level> currentLevel_;
};

/// The level as analytics counts it, from 1.
inline int AnalyticsLevel() {
    const Ref<LevelManager> levels = LevelManager::Instance();
    return SaturatingAdd(levels ? levels->levelNo : 0, 1);
}

}  // namespace qs
