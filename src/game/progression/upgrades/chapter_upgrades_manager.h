#pragma once

#include "game/core/mono_singleton.h"
#include "game/progression/upgrades/special_upgrades_panel_button.h"

namespace qs {

// TODO(progression/upgrades): the bodies.
class ChapterUpgradesManager : public MonoSingleton<ChapterUpgradesManager> {
public:
    void Init() {}
    void OpenPanel() {}
    void ClosePanel() {}
    bool IsPanelOpen() const { return false; }
    Ref<SpecialUpgradesPanelButton> GetButtonByType(UpgradeType) const { return {}; }
    float GetUpgradeValue(UpgradeType) const { return 0; }
    int GetAvailableUpgradeCount() const { return 0; }
    bool IsUpgradesAvailable() const { return false; }
};

}  // namespace qs
