/*
 * Guides the player by hand through a first research, as coroutines that wait for one step after
 * another. TeachStarting goes from the navigation bar to the first talent and its start button;
 * TeachFinishing then opens the running research from its queue, finishes it for 0 gems and
 * returns to the main page. Scrolling is off in between. Players who do not need the lesson skip
 * it, but completion is recorded and announced on both paths.
 */
#include "game/progression/talents/talent_tutorial.h"

#include "engine/async/wait.h"
#include "engine/ui/scroll_view.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/progression/talents/talent_label.h"
#include "game/progression/talents/talent_manager.h"
#include "game/progression/talents/talent_queue.h"
#include "game/progression/talents/talent_research_completed_panel.h"
#include "game/progression/talents/talent_research_confirmation_panel.h"
#include "game/progression/talents/talents_page.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/navigation_bar_tab.h"
#include "game/ui/onboarding/onboarding_manager.h"

namespace qs {
namespace {

constexpr int TutorialDialogue = 17;
constexpr int TalentsSubTab = 1;
constexpr float StepPause = 0.2f, PopupPause = 0.35f;
/// Keeps the hand off a button's price.
const Vec2 BesidePrice{60, 0};

bool NeedsTeaching(TalentManager& talents) {
    const auto& all = TalentManager::AllTalents();
    // Queue 0 has to be the free one, because TeachFinishing points at the front queue to find the
    // research again.
    return !all.empty() && talents.Record().LevelOf(all.front().talentId) < 1 &&
           talents.CanResearchTalent(all.front()) && talents.GetAvailableQueueIndexForResearch() == 0;
}

Task TeachStarting(Ref<TalentManager> talents) {
    co_await GuideTo(NavigationBar::Instance()->GetTab(NavigationBar::GearPage)->button);
    co_await Seconds(StepPause);
    co_await GuideTo(NavigationBar::Instance()->GetSubTab(TalentsSubTab)->button);
    co_await Seconds(StepPause);

    const Ref<TalentResearchConfirmationPanel> confirmation = talents->ConfirmationPanel();
    // The step waits for the popup to be open and not just for a click, since the next one points
    // at a button inside it.
    co_await GuideTo(talents->Page().talentLabels.front()->button, [=] { return confirmation->IsPanelOpen(); });
    co_await Seconds(StepPause);
    co_await GuideTo(
        confirmation->View().startResearchButton, [=] { return !confirmation->IsPanelOpen(); }, BesidePrice);
}

Task TeachFinishing(Ref<TalentManager> talents) {
    const Ref<TalentResearchConfirmationPanel> confirmation = talents->ConfirmationPanel();
    const Ref<TalentResearchCompletedPanel> completed = talents->CompletedPanel();
    // FinishPrice multiplies by this, so the price is 0 and the gem check passes even with no
    // gems. It has to be set back at the end, or later researches would be free to finish as well.
    confirmation->finishGemCostPerMinute = 0;

    // While the player hesitates, the research may complete by itself.
    co_await GuideTo(talents->Page().queues.front()->button,
                     [=] { return confirmation->IsPanelOpen() || completed->IsPanelOpen(); });
    co_await Seconds(PopupPause);
    // If the research has completed by itself, the confirmation popup is closed, so this condition
    // already holds and the guide moves on to the completed panel.
    co_await GuideTo(
        confirmation->View().finishResearchButton, [=] { return !confirmation->IsPanelOpen(); }, BesidePrice);
    co_await Seconds(PopupPause);
    co_await GuideTo(completed->continuneButton, [=] { return !completed->IsPanelOpen(); });
    co_await Seconds(StepPause);

    co_await GuideTo(NavigationBar::Instance()->GetTab(NavigationBar::MainPage)->button);
    co_await Seconds(StepPause);
    confirmation->finishGemCostPerMinute = Config().talentGemCostPerMinute;
}

}  // namespace

Task RunTalentTutorial(Ref<TalentManager> talents) {
    if (NeedsTeaching(*talents)) {
        co_await DialogueManager::Instance()->Play(TutorialDialogue);
        // Keeps the first talent in place while the hand points at it.
        talents->Page().talentsScrollRect->SetEnabled(false);
        co_await TeachStarting(talents);
        // Recorded as soon as the research has been started, so leaving during the second half
        // does not undo it.
        OnboardingManager::Instance()->SetOnboardingCompleted(FeatureType::Talents);
        co_await Seconds(StepPause);
        co_await TeachFinishing(talents);
        talents->Page().talentsScrollRect->SetEnabled(true);
        HandIndicatorManager::Instance()->UnlockRaycastTarget();
    } else {
        OnboardingManager::Instance()->SetOnboardingCompleted(FeatureType::Talents);
    }
    // Raised after either branch, so whoever waits for the onboarding is told even when nothing
    // was taught.
    TheEvents<AppEvents>().OnOnboardingCompleted.Invoke();
}

}  // namespace qs
