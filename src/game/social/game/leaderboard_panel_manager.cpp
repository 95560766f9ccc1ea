/*
 * Opens and closes the leaderboard page, loading it on first use and keeping it afterwards.
 * Opening leads to showing either directly or through the loader's callback. Being open and being
 * shown are tracked apart, because the page can be closed while it still loads; closing then
 * undoes just what showing has done.
 */
#include "game/social/game/leaderboard_panel_manager.h"

#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/social/game/leader_board_manager.h"
#include "game/ui/navigation/race_navigation_bar.h"

namespace qs {
void LeaderboardPanelManager::Init() {
    if (std::exchange(_isInitialized, true)) return;
    _loader.Init(*this, PanelKey, BuildLeaderboardPage, {this, &LeaderboardPanelManager::OnPanelLoaded},
                 {this, &LeaderboardPanelManager::ClosePanel});
}

void LeaderboardPanelManager::OpenPanel() {
    // Set before the load starts, so a second call while the page is loading does nothing.
    if (std::exchange(isPanelOpen, true)) return;
    Init();
    if (!_panel) return _loader.Load();
    ShowPanel();
}

void LeaderboardPanelManager::OnPanelLoaded(Ref<Node> page) {
    _panel = page->Require<LeaderboardPanelObject>();
    // Removing first keeps a single close handler even if this runs again for the same page.
    _panel->view.close->onClickBound.RemoveAll(this);
    _panel->view.close->onClickBound.Add(this, &LeaderboardPanelManager::HandleOnCloseClicked);
    // A load that ends after the board was closed leaves it hidden.
    if (isPanelOpen) ShowPanel();
}

void LeaderboardPanelManager::ShowPanel() {
    _isShown = true;
    _panel->view.Show();
    if (const auto chapters = ChapterManager::Instance()) chapters->SetRaceMode(true);
    SetLeaderboardCurrencyLabels();
    // The list subscribes before the board is initialized, so it does not miss an update sent from
    // there.
    if (_panel->contentManager) _panel->contentManager->Init();
    if (const auto board = LeaderBoardManager::Instance()) board->EnsureInitialization();
}

void LeaderboardPanelManager::SetLeaderboardCurrencyLabels() {
    const auto board = LeaderBoardManager::Instance();
    modal_.Enter(board ? board->Config().RewardCurrencies() : std::vector<CurrencyType>{});
}

void LeaderboardPanelManager::ClosePanel() {
    if (!std::exchange(isPanelOpen, false)) return;
    _loader.Cancel();
    // A page that was still loading has no race mode, list or modal scope to undo, and `_panel`
    // may be empty.
    if (!std::exchange(_isShown, false)) return;
    LeaderboardScrollGuard::SetRaceNavigationLocked(false);
    if (const auto chapters = ChapterManager::Instance()) {
        chapters->SetRaceMode(false);
        chapters->ResetRaceChapterFinished();
    }
    if (_panel->contentManager) _panel->contentManager->Shutdown();
    _panel->view.Hide();
    modal_.Leave();
}

void LeaderboardPanelManager::HandleOnCloseClicked() {
    // Closing comes first, so this page has left race mode and its modal scope before the bar
    // opens the main page.
    ClosePanel();
    if (const auto bar = RaceNavigationBar::Instance(); bar && InRaceMode()) bar->OpenPage(RaceNavigationBar::MainPage);
}

}  // namespace qs
