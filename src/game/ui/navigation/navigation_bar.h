#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/navigation/tab_pages.h"

namespace qs {

class NavigationBarSubTab;
class NavigationBarTab;
class RaceNavigationBar;
class BottomBar;

/// The bottom tab bar and the pages that it opens. In a race it hands every call on to the race bar.
class NavigationBar : public MonoSingleton<NavigationBar> {
public:
    enum Page { ShopPage, CrewPage, MainPage, GearPage, RaidsPage };

    explicit NavigationBar(BottomBar& bar);

    /// The tab last activated by the start-up or by code. Taps leave it alone.
    int activeTabIndex = MainPage;
    /// The panels of the pages, which the wiring adds.
    TabPages pages;

    void Init();

    void OpenPage(int index);
    /// Opens the page unless it is open, and binds its sub tabs.
    void HandleOnActiveTabChanged(int index);
    void BindSubTabs(int index);
    /// As a tap on the tab does.
    void OpenViaNavigation(int tabIndex);
    /// Opens a page and one of its sub tabs, if there is such a one.
    /// Nothing in the game calls it yet; tests do.
    bool TryOpenViaNavigation(int tabIndex, int subTabIndex);
    /// Shows a tab as the active one without opening its page.
    void ActivateTabByIndex(int index);
    void SetActiveTab(int tabIndex);

    /// Full-screen panels slide the bar away while they are open.
    void HideNavigationBar();
    void ShowNavigationBar();
    void SetNavigationActive(bool isActive);

    static void SetHeroesPanelCurrencyLabels();
    static void SetMainPageCurrencyLabels();
    /// Whether the bar shows the main page's currencies, of either mode: no popup has put up its own.
    static bool ShowsMainPageCurrencies();
    /// Renews the main page's currencies for the game mode, unless a popup shows its own.
    void RefreshActiveTabCurrencyLabels();

    /// For tutorials to point at. Sub tabs are none in a race.
    Ref<NavigationBarTab> GetTab(int index) const;
    Ref<NavigationBarSubTab> GetSubTab(int index) const;

private:
    /// The race bar, while it stands in for this one.
    static Ref<RaceNavigationBar> RaceBar();

    Task LayOutAtEndOfFrame();
    void HandleTabs(int index);
    void OpenPanelOf(Page page);

    Ref<BottomBar> bar_;
    int previousIndex = -1;
};

}  // namespace qs
