#pragma once

#include "game/core/mono_singleton.h"
#include "game/social/game/leaderboard_list.h"
#include "game/ui/kit/panels.h"
#include "game/ui/screens/modal_scope.h"
#include "game/ui/spawning/page_loader.h"

namespace qs {

/// The root of the loaded board page.
class LeaderboardPanelObject : public Component {
public:
    kit::PanelView view;
    Ref<LeaderboardContentManager> contentManager;
};

/// The race's board, the race tab bar's second page; loaded when it is first opened.
class LeaderboardPanelManager : public MonoSingleton<LeaderboardPanelManager> {
public:
    static constexpr const char* PanelKey = "Leaderboard/Panel";

    bool isPanelOpen = false;

    void OpenPanel();
    void ClosePanel();
    /// None until it has loaded.
    Ref<LeaderboardPanelObject> Panel() const { return _panel; }

private:
    void Init();
    void OnPanelLoaded(Ref<Node> page);
    void ShowPanel();
    void SetLeaderboardCurrencyLabels();
    /// In a race it leads to the race's main page, whose tab would do nothing now.
    void HandleOnCloseClicked();

    bool _isInitialized = false;
    /// Between showing and hiding; each showing holds one request for the race's eras.
    bool _isShown = false;
    PageLoader _loader;
    Ref<LeaderboardPanelObject> _panel;
    /// The board is a page of the race's tab bar, which stays.
    ModalScope modal_{ModalScope::RaceTabBar::Stays};
};

/// The board's page.
Node& BuildLeaderboardPage(Node& layer);

}  // namespace qs
