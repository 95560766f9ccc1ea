/*
 * Connects the settings popup to the stored settings. The first opening builds the view, fills it
 * from DataManager and adds the handlers; later openings reuse it. A change is stored at once,
 * then announced through AppEvents for sound and vibration, or applied directly for graphics. The
 * stored graphics level is also applied at Start, so it takes effect without the popup being
 * opened.
 */
#include "game/ui/settings/settings_panel.h"

#include "engine/render/quality.h"
#include "engine/tween/tween.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/ui/audio/haptics.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/settings/data_manager.h"
#include "game/ui/settings/info_page.h"

namespace qs {
namespace {

constexpr float TransitionSeconds = 0.2f;
constexpr float OpeningScale = 0.5f;
constexpr float ClosedScale = 1.2f;

}  // namespace

void SettingsPanel::SetQuality() { Quality::SetLevel(DataManager::GetQualityLevel()); }

void SettingsPanel::InitPanel() {
    view_ = BuildSettingsView(*UIManager::Instance()->panelsPanel);
    // The controls are filled without notifying, since ToggleSound and ToggleHaptics flip the
    // stored value: a notification here would reverse the setting instead of showing it.
    view_.sound->SetIsOnWithoutNotify(DataManager::GetAudio());
    view_.haptics->SetIsOnWithoutNotify(DataManager::GetVibration());
    // Levels count from 1 and entries from 0, so level 3 selects entry 2, High.
    view_.quality->SetValueWithoutNotify(DataManager::GetQualityLevel() - 1);

    view_.sound->onValueChanged.Add(this, &SettingsPanel::ToggleSound);
    view_.haptics->onValueChanged.Add(this, &SettingsPanel::ToggleHaptics);
    view_.quality->onValueChanged.Add(this, &SettingsPanel::HandleQualityChange);
    view_.privacy->onClickBound.Add(this, &SettingsPanel::OpenPrivacyPolicyPage);
    view_.help->onClickBound.Add(this, &SettingsPanel::OpenFAQ);
    view_.popup.close->onClickBound.Add(this, &SettingsPanel::ClosePanel);
}

void SettingsPanel::OpenPanel() {
    if (!view_.popup.root) InitPanel();
    view_.popup.Show();
    // A closing tween may still be running if the popup is reopened quickly; left alive, it would
    // pull the window towards 1.2 against the opening tween.
    Tween::KillAll(view_.popup.window);
    view_.popup.window->SetScale(OpeningScale);
    Tween::Scale(view_.popup.window, 1, TransitionSeconds).SetEase(Ease::OutBack);
    NavigationBar::Instance()->HideNavigationBar();
}

void SettingsPanel::ClosePanel() {
    // Before the first opening there is no view to close, and the navigation bar is left alone.
    if (!view_.popup.root) return;
    view_.popup.Hide();
    Tween::Scale(view_.popup.window, ClosedScale, TransitionSeconds).SetEase(Ease::OutSine);
    NavigationBar::Instance()->ShowNavigationBar();
}

void SettingsPanel::ToggleSound() {
    // Flips the stored value without asking the switch, so the two stay in step only because
    // InitPanel set the switch from the same value.
    DataManager::SetAudio(!DataManager::GetAudio());
    TheEvents<AppEvents>().OnQualitySettingsChanged.Invoke();
}

void SettingsPanel::ToggleHaptics() {
    DataManager::SetVibration(!DataManager::GetVibration());
    TheEvents<AppEvents>().OnQualitySettingsChanged.Invoke();
}

void SettingsPanel::HandleQualityChange() {
    // Stored first, because SetQuality reads the level back from DataManager. Entry 0 is stored as
    // level 1.
    DataManager::SetQualityLevel(view_.quality->Value() + 1);
    SetQuality();
    Haptics::Medium();
}

void SettingsPanel::OpenPrivacyPolicyPage() { ShowInfoPage("data/pages/privacy.json"); }

void SettingsPanel::OpenFAQ() { ShowInfoPage("data/pages/help.json"); }

}  // namespace qs
