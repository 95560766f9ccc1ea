#pragma once

#include "game/core/mono_singleton.h"
#include "game/run/finish/level_finish_panel_settings.h"

namespace qs {

/// The panel that closes every level, won or lost.
class UILevelFinishPanel : public MonoSingleton<UILevelFinishPanel> {
public:
    void SetLevelFinishPanelSettings(LevelFinishPanelSettings settings) {
        levelFinishPanelSettings = std::move(settings);
    }

    LevelFinishPanelSettings levelFinishPanelSettings;
};

}  // namespace qs
