#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/navigation/tab_pages.h"

namespace qs {

class BottomBar;

/// The bottom tab bar of a race. An index that names no tab changes nothing.
class RaceNavigationBar : public MonoSingleton<RaceNavigationBar> {
public:
    enum Page { ShopPage, LeaderboardPage, MainPage, EventShopPage, ExitPage };

    explicit RaceNavigationBar(BottomBar& bar);

    int activeTabIndex = MainPage;
    /// The race's panels, which the wiring adds. Opening a page closes all of them.
    TabPages pages;
    /// Whether laying the bar out also opens the page of its start tab. The bar lays itself out in normal mode too,
    /// at the shop page, so opening would show the race shop there.
    bool invokeActiveTabOnInit = false;

    /// Lays the bar out at the end of the frame.
    void Init();
    void SetNavigationActive(bool isActive);
    /// For tests; nothing in the game asks.
    bool IsNavigationActive() const;
    void DeactivateForNormalMode();
    /// Ignores taps while it stays in view.
    void SetInteractionLocked(bool isLocked);

    void ActivateTabByIndex(int index, bool invokeTabAction = true);
    void OpenPage(int index) { ActivateTabByIndex(index); }
    void HandleOnActiveTabChanged(int index);
    void OpenViaNavigation(int tabIndex);
    bool TryOpenViaNavigation(int tabIndex, int subTabIndex);
    void SetActiveTab(int tabIndex);
    void CloseOpenRacePanels();

    void HideNavigationBar();
    /// During a run it hides instead.
    void ShowNavigationBar();

    void SetMainPageCurrencyLabels();
    void RefreshActiveTabCurrencyLabels();

private:
    void OnEnable() override { Init(); }
    void OnDisable() override;

    Task LayOutAtEndOfFrame();
    void OpenRacePage(int index);
    void ApplyInteractionState(bool isVisible);

    Ref<BottomBar> bar_;
    int previousIndex = -1;
    bool isInteractionLocked = false;
};

}  // namespace qs
