/*
 * Supplies the managers, navigation bars and open buttons of the UI with bodies that do nothing or
 * answer with an empty value, so that code calling them links and runs. `BuildPendingUi` puts the
 * components on a single child of the root. Callers get no sign that nothing was shown, so they
 * must not count on a visible change after a call.
 */
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/navigation_bar_tab.h"
#include "game/ui/navigation/open_buttons.h"
#include "game/ui/navigation/race_navigation_bar.h"
#include "game/ui/onboarding/onboarding_manager.h"
#include "game/ui/onboarding/scene_start_actions_manager.h"
#include "game/ui/recommendations/recommendations_manager.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/ui_scene.h"

// TODO(ui): the real bodies, which wait for the canvas.
namespace qs {
// An empty component is enough, as the constructors of the two bars only store what they are
// handed.
class TabBar : public Component {};
// Code elsewhere reaches managers such as `OnboardingManager` through `Instance()`, so the scene
// needs one of each.
void BuildPendingUi(Node& root) {
    Node& n = root.AddChild("Pending");
    // The argument is evaluated first, so the tab bar is on the node before the navigation bar
    // that refers to it. Each of the two bars gets a tab bar of its own.
    n.Add<NavigationBar>(n.Add<TabBar>());
    n.Add<RaceNavigationBar>(n.Add<TabBar>());
    n.Add<HandIndicatorManager>();
    n.Add<DialogueManager>();
    n.Add<DialogueBoxManager>();
    n.Add<OnboardingManager>();
    n.Add<SceneStartActionsManager>();
    n.Add<RecommendationsManager>();
    n.Add<CrewPanelOpenButton>();
    n.Add<GearPanelOpenButton>();
    n.Add<EventsPanelOpenButton>();
}
// The cast to void counts as a use of the field, which keeps compilers from warning that it is
// unused.
NavigationBar::NavigationBar(TabBar& bar) : bar_(bar) { (void)previousIndex; }
RaceNavigationBar::RaceNavigationBar(TabBar& bar) : bar_(bar) {
    (void)previousIndex;
    (void)isInteractionLocked;
}
// Whatever the number, a coroutine that awaits the dialogue goes on after a frame rather than
// waiting for a player to read it.
Wait DialogueManager::Play(int) { return NextFrame(); }
// `co_return` makes this a coroutine, which ends without waiting for a click on the button.
Task Clicked(Ref<Button>) { co_return; }
// The reference is empty, so a caller has to test it before use.
Ref<NavigationBarTab> NavigationBar::GetTab(int) const { return {}; }
Ref<NavigationBarSubTab> NavigationBar::GetSubTab(int) const { return {}; }
void UIManager::Init() {}
void UIManager::OpenLevelFinishPanel(float, bool) {}
void UIManager::FadeInLevelTransitionPanel() {}
void UIManager::FadeOutLevelTransitionPanel() {}
void UIManager::FadeInFrontPanel(float, bool) {}
void UIManager::FadeOutFrontPanel(float, bool) {}
void NavigationBar::Init() {}
void NavigationBar::HandleOnActiveTabChanged(int) {}
void NavigationBar::OpenViaNavigation(int) {}
void NavigationBar::HideNavigationBar() {}
void NavigationBar::ShowNavigationBar() {}
void NavigationBar::SetNavigationActive(bool) {}
void NavigationBar::SetMainPageCurrencyLabels() {}
void NavigationBar::RefreshActiveTabCurrencyLabels() {}
void RaceNavigationBar::Init() {}
void RaceNavigationBar::HandleOnActiveTabChanged(int) {}
void RaceNavigationBar::OpenViaNavigation(int) {}
void RaceNavigationBar::HideNavigationBar() {}
void RaceNavigationBar::ShowNavigationBar() {}
void RaceNavigationBar::SetNavigationActive(bool) {}
void RaceNavigationBar::SetMainPageCurrencyLabels() {}
void RaceNavigationBar::RefreshActiveTabCurrencyLabels() {}
// The active page stays as it was, so an action performed after this call cannot rely on its page
// being open.
void NavigationBar::OpenPage(int) {}
void NavigationBar::ActivateTabByIndex(int) {}
void NavigationBar::SetHeroesPanelCurrencyLabels() {}
void RaceNavigationBar::DeactivateForNormalMode() {}
void RaceNavigationBar::OnDisable() {}
void CrewPanelOpenButton::HandleExclamation() {}
void GearPanelOpenButton::HandleExclamation() {}
void EventsPanelOpenButton::HandleExclamation() {}
void CrewPanelOpenButton::Start() {}
void HandIndicatorManager::CreateHandIndicator(Vec2, Button&, Ref<Node>, float) {}
void HandIndicatorManager::DestroyHandIndicator() {}
void HandIndicatorManager::HoldRect(Node&, float, float) {}
void HandIndicatorManager::ReleaseRect() {}
// `isRaycastLocked` is not touched here, so code that reads it sees no lock from this call.
void HandIndicatorManager::LockRaycastTarget() {}
void HandIndicatorManager::UnlockRaycastTarget() {}
void DialogueManager::StartDialogue(int) {}
void DialogueBoxManager::LaunchDialogue(const std::string&, DialogueBoxType) {}
void DialogueBoxManager::Awake() {}
void DialogueBoxManager::CloseAll() {}
void OnboardingManager::SetOnboardingCompleted(FeatureType) {}
void SceneStartActionsManager::Init() {}
void RecommendationsManager::Start() {}
void RecommendationsManager::SaveSceneStartActionIndex(int) {}
}  // namespace qs
