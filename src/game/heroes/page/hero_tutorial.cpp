/*
 * Plays the hero tutorial as one coroutine: a dialogue, guided taps to the crew tab, the first
 * hero and the first slot, then back to the main page for a second dialogue. Each guided tap goes
 * through `LeadTo`, which pairs a button with a test of the state it should bring about.
 */
#include "game/heroes/page/hero_tutorial.h"

#include <functional>

#include "engine/async/wait.h"
#include "game/heroes/cards/hero_card_controller.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/heroes/page/hero_page.h"
#include "game/run/wall/level_end.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/navigation_bar_tab.h"

namespace qs {
namespace {

constexpr int IntroductionDialogue = 2;
constexpr int ScrollsDialogue = 3;
constexpr int FirstHero = 0;
constexpr float StepPause = 0.2f;

/// A step whose purpose is served already is skipped.
Task LeadTo(Ref<Button> button, std::function<bool()> isDone) {
    // The parameters are taken by value, so the coroutine keeps its own copies while it is
    // suspended.
    if (!isDone()) co_await GuideTo(button, isDone);
}

Task LeadToTab(NavigationBar::Page tab, bool opensPage) {
    // One test serves both directions: the crew tab is done once the heroes panel is open, the
    // main tab once it is closed.
    co_await LeadTo(NavigationBar::Instance()->GetTab(tab)->button,
                    [opensPage] { return HeroesPanel::Instance()->IsPanelOpen() == opensPage; });
}

Task LeadToEquip(Ref<HeroPage> page) {
    // Selection comes first because the slot equips whichever hero is selected. If the first hero
    // already is, this step is skipped.
    co_await LeadTo(page->Card(FirstHero).View().cardButton,
                    [page] { return page->GetCurrentHero() == GetRosterHero(FirstHero); });
    co_await LeadTo(page->View().firstSlot.button, [] { return HeroesPanel::Instance()->Slots().first == FirstHero; });
}

}  // namespace

Task PlayHeroTutorial() {
    co_await DialogueManager::Instance()->Play(IntroductionDialogue);
    co_await LeadToTab(NavigationBar::CrewPage, true);
    co_await Seconds(StepPause);
    co_await LeadToEquip(HeroesPanel::Instance()->Page());
    co_await Seconds(StepPause);
    co_await LeadToTab(NavigationBar::MainPage, false);
    HandIndicatorManager::Instance()->UnlockRaycastTarget();
    co_await DialogueManager::Instance()->Play(ScrollsDialogue);
    // Reached only after the last dialogue has ended.
    LevelEnd::Instance()->CreateScrollObstacles();
}

}  // namespace qs
