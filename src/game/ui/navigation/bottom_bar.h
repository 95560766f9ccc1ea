#pragma once

#include <vector>

#include "engine/base/event.h"
#include "game/core/pools/basic_pool.h"
#include "game/ui/navigation/navigation_bar_tab.h"

namespace qs {

class CanvasGroup;

/// The look and movement that both bottom bars share: a row of tabs, the active one twice as wide, under a strip of
/// sub tabs. What a tab opens is up to the bar's manager.
class BottomBar : public Component {
public:
    static constexpr float ShownY = -35;
    static constexpr float HiddenY = -250;
    static constexpr float TabHeight = 200;
    static constexpr float StripShownY = 24;

    /// The strip is the parent of the sub tabs.
    BottomBar(CanvasGroup& group, Node& strip);

    void CreateSubTabs(Prefab<NavigationBarSubTab> subTabPrefab);

    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<NavigationBarTab>> navigationBarTabs;
    Event<int> OnTabTapped;

    bool IsTabIndexValid(int index) const { return HasIndex(navigationBarTabs, index); }
    /// Also one that is not in use; none beyond the pool.
    Ref<NavigationBarSubTab> GetSubTab(int index) const;
    /// As a tap on it does. False when there is none.
    bool ClickSubTab(int index) const;

    /// Lights one tab and dims the rest.
    void Highlight(int index);
    /// Shows the sub tabs of a tab, the first of them highlighted.
    void InitSubTabs(int index);
    void HandleSubTabs(const NavigationBarSubTab& clicked);
    /// Brings the tabs to the widths and places that their looks call for.
    void RearrangeTabs();
    /// All of the above at once, with the bar in its shown place.
    void LayOut(int index);

    void SlideIn();
    void SlideOut();
    /// Without a slide. It leaves touches to the manager.
    void SetVisible(bool isVisible);

private:
    void PlaceTabs(float seconds);
    void SetY(float y);

    Ref<Node> subTabsAreaObject;
    BasicPool<NavigationBarSubTab> subTabButtonPool;
};

}  // namespace qs
