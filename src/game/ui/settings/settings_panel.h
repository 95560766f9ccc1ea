#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/settings/settings_layout.h"

namespace qs {

/// The popup for sound, vibration and graphics quality, which leads on to the privacy and help pages. Its contents are
/// built when it is first opened.
class SettingsPanel : public MonoSingleton<SettingsPanel> {
public:
    void OpenPanel();
    void ClosePanel();
    void ToggleSound();
    void ToggleHaptics();
    void HandleQualityChange();
    void OpenPrivacyPolicyPage();
    void OpenFAQ();

private:
    void Start() override { SetQuality(); }
    void SetQuality();
    void InitPanel();

    SettingsView view_;
};

}  // namespace qs
