/*
 * Drives the tab bar of a race: it turns taps and calls from code into closed and opened panels,
 * and shows, hides or locks the bar. Taps arrive through OpenViaNavigation and calls through
 * ActivateTabByIndex; both end in HandleOnActiveTabChanged, which closes the race panels before it
 * opens the new page. previousIndex remembers the page last handled, so that choosing it again
 * does nothing. Whether the bar takes input depends on both its visibility and the lock.
 */
#include "game/ui/navigation/race_navigation_bar.h"

#include "engine/async/wait.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_manager.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/navigation/bottom_bar.h"
#include "game/ui/navigation/navigation_bar.h"

namespace qs {
RaceNavigationBar::RaceNavigationBar(BottomBar& bar) : bar_(bar) {
    bar.OnTabTapped.Add(this, &RaceNavigationBar::OpenViaNavigation);
}

void RaceNavigationBar::Init() {
    // Stopping the pending routine first means that two calls in one frame lay the bar out once.
    StopAllRoutines();
    StartRoutine(LayOutAtEndOfFrame());
}

Task RaceNavigationBar::LayOutAtEndOfFrame() {
    co_await EndOfFrame();
    // A stray start index is pulled into range instead of being ignored: 7 becomes ExitPage (4)
    // and -1 becomes ShopPage (0).
    ActivateTabByIndex(std::clamp<int>(activeTabIndex, ShopPage, ExitPage), invokeActiveTabOnInit);
    if (const auto game = GameManager::Instance()) {
        // Init can run many times, on each enabling among others. Removing the old handler first
        // keeps it at one call per level start.
        game->OnLevelStarted.RemoveAll(this);
        game->OnLevelStarted.Add(this, &RaceNavigationBar::HideNavigationBar);
    }
}

void RaceNavigationBar::OnDisable() {
    if (const auto game = GameManager::Instance()) game->OnLevelStarted.RemoveAll(this);
}

void RaceNavigationBar::SetNavigationActive(bool isActive) {
    // The lock is dropped before the state is applied; otherwise a bar locked earlier would appear
    // but take no taps.
    isInteractionLocked = false;
    bar_->SetVisible(isActive);
    ApplyInteractionState(isActive);
}

bool RaceNavigationBar::IsNavigationActive() const {
    return bar_->canvasGroup->interactable && bar_->canvasGroup->blocksRaycasts;
}

void RaceNavigationBar::ApplyInteractionState(bool isVisible) {
    bar_->canvasGroup->interactable = bar_->canvasGroup->blocksRaycasts = isVisible && !isInteractionLocked;
}

void RaceNavigationBar::SetInteractionLocked(bool isLocked) {
    isInteractionLocked = isLocked;
    // Visibility is read from the alpha, so unlocking a bar that is fully transparent does not
    // make it take taps.
    ApplyInteractionState(bar_->canvasGroup->alpha > 0);
}

void RaceNavigationBar::DeactivateForNormalMode() {
    CloseOpenRacePanels();
    // No page has index -1, so whichever page is activated next counts as a change and opens.
    previousIndex = -1;
    activeTabIndex = 0;
    SetNavigationActive(false);
}

void RaceNavigationBar::ActivateTabByIndex(int index, bool invokeTabAction) {
    if (!bar_->IsTabIndexValid(index)) return;
    activeTabIndex = index;
    bar_->LayOut(index);
    if (invokeTabAction) HandleOnActiveTabChanged(index);
    // This is set even without the tab action. The page then counts as current although it was not
    // opened, and HandleOnActiveTabChanged ignores it until another page has been handled.
    previousIndex = index;
}

void RaceNavigationBar::HandleOnActiveTabChanged(int index) {
    if (!bar_->IsTabIndexValid(index) || index == previousIndex) return;
    CloseOpenRacePanels();
    OpenRacePage(index);
    previousIndex = index;
}

void RaceNavigationBar::OpenRacePage(int index) {
    switch (index) {
        // The main page opens no panel: the others are already closed by now, and only the
        // currency labels and the bar remain to be restored.
        case MainPage: SetMainPageCurrencyLabels(); return ShowNavigationBar();
        case ExitPage: return GameManager::Instance()->ExitRace();
        default: return pages.Open(index);
    }
}

void RaceNavigationBar::CloseOpenRacePanels() { pages.CloseAll(); }

void RaceNavigationBar::OpenViaNavigation(int tabIndex) {
    if (!bar_->IsTabIndexValid(tabIndex)) return;
    bar_->Highlight(tabIndex);
    bar_->InitSubTabs(tabIndex);
    HandleOnActiveTabChanged(tabIndex);
    bar_->RearrangeTabs();
}

bool RaceNavigationBar::TryOpenViaNavigation(int tabIndex, int subTabIndex) {
    ActivateTabByIndex(tabIndex);
    // ActivateTabByIndex ignores a bad index silently, so it is checked again here before a sub
    // tab is clicked. True means that ClickSubTab succeeded as well.
    return bar_->IsTabIndexValid(tabIndex) && bar_->ClickSubTab(subTabIndex);
}

void RaceNavigationBar::SetActiveTab(int tabIndex) {
    if (!bar_->IsTabIndexValid(tabIndex)) return;
    activeTabIndex = tabIndex;
    bar_->Highlight(tabIndex);
    bar_->RearrangeTabs();
}

void RaceNavigationBar::HideNavigationBar() {
    bar_->SlideOut();
    ApplyInteractionState(false);
}

void RaceNavigationBar::ShowNavigationBar() {
    // Returning to the main page during a run also passes here, and must not bring the bar back
    // over it.
    if (GameManager::GetGameState() == GameState::Playing) return HideNavigationBar();
    bar_->SlideIn();
    ApplyInteractionState(true);
}

void RaceNavigationBar::SetMainPageCurrencyLabels() { NavigationBar::SetMainPageCurrencyLabels(); }

void RaceNavigationBar::RefreshActiveTabCurrencyLabels() {
    if (node().IsActive() && UICollectable::Instance() && activeTabIndex == MainPage &&
        NavigationBar::ShowsMainPageCurrencies()) {
        SetMainPageCurrencyLabels();
    }
}

}  // namespace qs
