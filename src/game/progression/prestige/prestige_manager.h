#pragma once

#include "game/core/mono_singleton.h"
#include "game/progression/upgrades/special_upgrades_panel_button.h"

namespace qs {

// TODO(progression/prestige): the bodies.
class PrestigeManager : public MonoSingleton<PrestigeManager> {
public:
    int prestigeLevel = 0;
    int lastPrestigeLevel = 0;
    int neededLevelsPerPrestige = 10;
    int marketTier = 0;
    void Init() {}
    void OpenPanel() {}
    void ClosePanel() {}
    bool IsPanelOpen() const { return false; }
    Ref<SpecialUpgradesPanelButton> GetButtonByType(UpgradeType) const { return {}; }
    float GetUpgradeValue(UpgradeType) const { return 0; }
    int GetAvailableUpgradeCount() const { return 0; }
    bool IsPrestigeAvailable() const { return false; }
    int GetRemainingLevelsCountForPrestige() const { return neededLevelsPerPrestige; }
    int GetPrestigeLevel() const { return prestigeLevel; }
};

}  // namespace qs
