/*
 * Leads to a tab and sub tab by driving the navigation bar as a press would, and opens the page
 * directly when that fails.
 */
#include "game/events/event_routes.h"

#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/navigation_bar_tab.h"

namespace qs::EventRoutes {

bool TryOpenViaNavigation(int tabIndex, int subTabIndex, bool showBar) {
    const Ref<NavigationBar> navigation = NavigationBar::Instance();
    if (!navigation) return false;
    if (showBar) navigation->ShowNavigationBar();
    // The tab must change before the lookup, because the pooled sub tabs are refilled for it.
    navigation->HandleOnActiveTabChanged(tabIndex);
    // A pooled sub tab that is switched off still holds another tab's action: it is none.
    const Ref<NavigationBarSubTab> subTab = navigation->GetSubTab(subTabIndex);
    if (!subTab || !subTab->node().IsActive()) return false;
    subTab->HandleOnSubTabClicked();
    return true;
}

void OpenSubPage(int tabIndex, int subTabIndex, bool showBar) {
    if (TryOpenViaNavigation(tabIndex, subTabIndex, showBar)) return;
    // The first attempt may already have switched the tab; without a bar nothing opens.
    if (const Ref<NavigationBar> navigation = NavigationBar::Instance())
        navigation->pages.OpenSubPage(tabIndex, subTabIndex);
}

}  // namespace qs::EventRoutes
