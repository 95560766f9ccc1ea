/*
 * Fills, shows and hides the overlay that announces a finished talent research, and builds its
 * widgets. The builder binds the continue button to ClosePanel and the confetti to OnPanelOpened,
 * so the particles start from the event and not from OpenPanel itself. Opening writes the texts
 * before the overlay appears and hides the navigation bar; closing undoes both and tells the
 * listeners.
 */
#include "game/progression/talents/talent_research_completed_panel.h"

#include <fmt/format.h>

#include "game/progression/talents/talent_label.h"
#include "game/progression/talents/talent_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/screens/banner_room.h"

namespace qs {

void TalentResearchCompletedPanel::OpenPanel(const TalentData& talent) {
    // The level comes from the save and not from the caller, so the research has to be completed
    // there before this runs, or the old level and value are shown.
    const int level = TalentManager::Instance()->GetTalentSaveData(talent).level;
    talentLabel->Init(talent);
    talentNameText->SetText(talent.talentName);
    talentLevelText->SetText(fmt::format("Level {}", level));
    talentValueText->SetText(
        fmt::format("{} <color=green>{}", talent.talentAttributeName, talent.GetValueAtLevelText(level)));
    overlay.Show();
    NavigationBar::Instance()->HideNavigationBar();
    OnPanelOpened.Invoke();
}

void TalentResearchCompletedPanel::ClosePanel() {
    overlay.Hide();
    NavigationBar::Instance()->ShowNavigationBar();
    OnPanelClosed.Invoke();
}

TalentResearchCompletedPanel& BuildTalentResearchCompletedPanel(Node& layer) {
    kit::PanelView overlay = kit::Overlay(layer, "ResearchCompleted", Theme::Dimmer.WithAlpha(0.94f));
    overlay.root->Add<KeepsBannersClear>();
    Node& window = kit::Area(overlay.root, "Window", At::Center(660, 860));
    overlay.window = window;
    kit::Rays(window, Theme::Gold.WithAlpha(0.5f), At::Top(620, 620, 0, 0));
    kit::Ribbon(window, "Research Complete!", Theme::Purple, At::Top(560, 100));

    auto& panel = overlay.root->Add<TalentResearchCompletedPanel>();
    // The window is set on the local view before this assignment, so that the panel's own view has
    // it too.
    panel.overlay = overlay;
    panel.talentLabel = BuildTalentLabel(window, At::Top(240, 240, 0, 190));
    panel.talentNameText = kit::Label(window, "", 52, At::TopStrip(64, 490));
    panel.talentLevelText = kit::Label(window, "", 44, At::TopStrip(56, 556));
    panel.talentLevelText->color = Theme::Yellow;
    panel.talentValueText = kit::Label(window, "", 34, At::TopStrip(46, 622));
    panel.continuneButton = kit::Button(window, "Continue", Theme::Gold, At::Bottom(360, 108, 0, 20));
    panel.continuneButton->onClickBound.Add(panel, &TalentResearchCompletedPanel::ClosePanel);
    panel.OnPanelOpened.Add(kit::Confetti(window, At::Top(300, 20, 0, 200)), &UiParticles::Play);
    return panel;
}

}  // namespace qs
