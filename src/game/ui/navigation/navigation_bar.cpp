/*
 * Turns taps and calls from code into an open page, fitting currency labels and a matching look of
 * the bar. A tap runs through `HandleTabs` and `HandleOnActiveTabChanged` to `OpenPage`, which
 * closes other pages, opens the new one and lays out the bar. `previousIndex` keeps a page from
 * being opened twice in a row, while `activeTabIndex` is the tab to show at start-up. `Init` must
 * run first, since it fills the sub tabs and picks between this bar and the race bar.
 */
#include "game/ui/navigation/navigation_bar.h"

#include "engine/async/wait.h"
#include "engine/ui/canvas_group.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_mode.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/navigation/bottom_bar.h"
#include "game/ui/navigation/open_buttons.h"
#include "game/ui/navigation/race_navigation_bar.h"
#include "game/ui/recommendations/recommendations_manager.h"

namespace qs {
namespace {

void ShowCurrencies(std::vector<CurrencyType> currencies, LayoutAxisType layout = LayoutAxisType::Vertical) {
    UICollectable::Instance()->SetCurrencyLabels(std::move(currencies), layout);
}

}  // namespace

NavigationBar::NavigationBar(BottomBar& bar) : bar_(bar) { bar.OnTabTapped.Add(this, &NavigationBar::HandleTabs); }

Ref<RaceNavigationBar> NavigationBar::RaceBar() { return InRaceMode() ? RaceNavigationBar::Instance() : nullptr; }

void NavigationBar::Init() {
    // The sub tabs are those that the features gave the pages.
    for (int page = 0; page < Count(bar_->navigationBarTabs); ++page) {
        std::vector<NavigationSubTabData>& tabs = bar_->navigationBarTabs[page]->subTabs;
        // Clearing first lets `Init` run again without doubling the sub tabs.
        tabs.clear();
        for (const SubPage& subPage : pages.SubPagesOf(page)) tabs.push_back(subPage.tab);
    }
    // The race path returns early, so `previousIndex` and `activeTabIndex` keep their values and
    // no layout of this bar is scheduled.
    if (const auto race = RaceBar()) {
        SetNavigationActive(false);
        race->SetNavigationActive(true);
        race->Init();
        return;
    }

    if (!UsesNormalMetaSystems(CurrentGameMode())) SetNavigationActive(false);
    if (const auto race = RaceNavigationBar::Instance()) race->DeactivateForNormalMode();
    // No page counts as open now, so the first tap opens its page even if that tab is already
    // shown as active.
    previousIndex = -1;
    // A negative page means that there is no start page to go to, and the tab chosen before stays.
    if (const int page = RecommendationsManager::SceneStartPage(); page >= 0) activeTabIndex = page;

    // The very first level has no tab bar.
    node().SetActive(LevelManager::Instance()->levelNo != 0);
    if (node().IsActiveSelf()) StartRoutine(LayOutAtEndOfFrame());
}

Task NavigationBar::LayOutAtEndOfFrame() {
    co_await EndOfFrame();
    // `activeTabIndex` is read after the wait, so a tab activated later in the same frame is the
    // one shown. This lays out the bar without opening a page.
    bar_->LayOut(activeTabIndex);
    TheEvents<LevelEvents>().OnLevelStarted.Add(this, &NavigationBar::HideNavigationBar);
}

// A tap on the tab that is already open does not open its page again, but it rebuilds the sub tabs
// and highlights the first one.
void NavigationBar::HandleTabs(int index) {
    bar_->Highlight(index);
    bar_->InitSubTabs(index);
    HandleOnActiveTabChanged(index);
    bar_->RearrangeTabs();
}

void NavigationBar::HandleOnActiveTabChanged(int index) {
    if (const auto race = RaceBar()) return race->HandleOnActiveTabChanged(index);
    if (!bar_->IsTabIndexValid(index)) return;
    // `previousIndex` is compared before it is overwritten; the other way round no page would ever
    // open.
    if (index != previousIndex) OpenPage(index);
    previousIndex = index;
    BindSubTabs(index);
}

void NavigationBar::BindSubTabs(int index) {
    // The open buttons are not found while the bar is switched off.
    if (const auto crew = CrewPanelOpenButton::Instance()) crew->HandleSelectState(index == CrewPage);
    if (const auto gear = GearPanelOpenButton::Instance()) gear->HandleSelectState(index == GearPage);
    if (const auto events = EventsPanelOpenButton::Instance()) events->HandleSelectState(index == RaidsPage);
}

// Opens the page even if it is open already, and leaves `previousIndex` to the caller.
void NavigationBar::OpenPage(int index) {
    if (const auto race = RaceBar()) return race->OpenPage(index);
    if (!bar_->IsTabIndexValid(index)) return;

    // Closing comes first: a panel that closes may put back the currencies that it found.
    pages.CloseFor(index);

    OpenPanelOf(static_cast<Page>(index));
    bar_->LayOut(index);
}

void NavigationBar::OpenPanelOf(Page page) {
    switch (page) {
        case ShopPage: ShowCurrencies({CurrencyType::Gems}); break;
        case CrewPage: SetHeroesPanelCurrencyLabels(); break;
        case MainPage: SetMainPageCurrencyLabels(); break;
        case GearPage: ShowCurrencies({}); break;
        case RaidsPage: ShowCurrencies({}); break;
    }
    // The labels are set before the panel opens, so a panel that puts up its own while opening has
    // the last word.
    pages.Open(page);
}

void NavigationBar::OpenViaNavigation(int tabIndex) {
    if (const auto race = RaceBar()) return race->OpenViaNavigation(tabIndex);
    if (bar_->IsTabIndexValid(tabIndex)) HandleTabs(tabIndex);
}

bool NavigationBar::TryOpenViaNavigation(int tabIndex, int subTabIndex) {
    if (const auto race = RaceBar()) return race->TryOpenViaNavigation(tabIndex, subTabIndex);
    if (!bar_->IsTabIndexValid(tabIndex)) return false;
    HandleOnActiveTabChanged(tabIndex);
    // For a newly opened page, `OpenPage` has filled the sub tabs by now, so the index refers to
    // the new page. False here means only that the sub tab is missing; the page has been opened
    // all the same.
    return bar_->ClickSubTab(subTabIndex);
}

void NavigationBar::ActivateTabByIndex(int index) {
    if (const auto race = RaceBar()) return race->ActivateTabByIndex(index);
    if (!bar_->IsTabIndexValid(index)) return;
    // Setting `previousIndex` too marks the page as open, so a tap on this tab will not open it.
    activeTabIndex = previousIndex = index;
    bar_->LayOut(index);
}

void NavigationBar::SetActiveTab(int tabIndex) {
    if (const auto race = RaceBar()) return race->SetActiveTab(tabIndex);
    if (!bar_->IsTabIndexValid(tabIndex)) return;
    // `previousIndex` stays as it is here, and so do the sub tabs; only the highlight and the
    // widths change, the latter with a tween.
    activeTabIndex = tabIndex;
    bar_->Highlight(tabIndex);
    bar_->RearrangeTabs();
}

void NavigationBar::HideNavigationBar() {
    if (const auto race = RaceBar()) return race->HideNavigationBar();
    bar_->SlideOut();
    // Touches are cut off at once, not when the slide ends, so a tab cannot be tapped on its way
    // out.
    bar_->canvasGroup->interactable = false;
}

void NavigationBar::ShowNavigationBar() {
    if (const auto race = RaceBar()) return race->ShowNavigationBar();
    bar_->SlideIn();
    bar_->canvasGroup->interactable = true;
}

void NavigationBar::SetNavigationActive(bool isActive) {
    bar_->SetVisible(isActive);
    bar_->canvasGroup->SetShown(isActive);
}

void NavigationBar::SetHeroesPanelCurrencyLabels() {
    ShowCurrencies({CurrencyType::Scroll, CurrencyType::HeroToken, CurrencyType::Gems}, LayoutAxisType::Horizontal);
}

void NavigationBar::SetMainPageCurrencyLabels() {
    ShowCurrencies({UICollectable::GetPrimaryProgressCurrencyType(), CurrencyType::Diamonds, CurrencyType::Gems,
                    CurrencyType::PrestigeToken});
}

bool NavigationBar::ShowsMainPageCurrencies() {
    const std::vector<CurrencyType> shown = UICollectable::Instance()->GetDisplayedCurrencyLabels();
    const auto mainPage = [](CurrencyType primary) {
        // The comparison covers the order as well, so this list has to match the one in
        // `SetMainPageCurrencyLabels`.
        return std::vector{primary, CurrencyType::Diamonds, CurrencyType::Gems, CurrencyType::PrestigeToken};
    };
    // Both primaries are tried because the labels may still be those of the mode that was just
    // left.
    return shown == mainPage(CurrencyType::Money) || shown == mainPage(CurrencyType::RaceCoin);
}

void NavigationBar::RefreshActiveTabCurrencyLabels() {
    if (const auto race = RaceBar()) return race->RefreshActiveTabCurrencyLabels();
    // The instance is tested before `ShowsMainPageCurrencies`, which dereferences it without a
    // check.
    if (node().IsActive() && UICollectable::Instance() && activeTabIndex == MainPage && ShowsMainPageCurrencies()) {
        SetMainPageCurrencyLabels();
    }
}

Ref<NavigationBarTab> NavigationBar::GetTab(int index) const {
    return bar_->IsTabIndexValid(index) ? bar_->navigationBarTabs[index] : nullptr;
}

Ref<NavigationBarSubTab> NavigationBar::GetSubTab(int index) const {
    return RaceBar() ? nullptr : bar_->GetSubTab(index);
}

}  // namespace qs
