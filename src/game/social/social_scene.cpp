/*
 * Puts the social managers under the root, each on a child node of its own, then ties the
 * leaderboard page to the navigation bar and adds the profile button to the pre-game panel. A
 * scene without the bar just skips its hooks.
 */
#include "game/social/social_scene.h"

#include "game/social/game/leader_board_manager.h"
#include "game/social/game/leaderboard_panel_manager.h"
#include "game/social/game/player_profile_panel.h"
#include "game/social/game/tournament_backend_manager.h"
#include "game/ui/navigation/race_navigation_bar.h"
#include "game/ui/navigation/tab_pages.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

void BuildSocial(Node& root) {
    root.AddChild("TournamentBackend").Add<TournamentBackendManager>();
    root.AddChild("LeaderBoard").Add<LeaderBoardManager>();
    root.AddChild("PlayerProfilePanel").Add<PlayerProfilePanel>();
    root.AddChild("LeaderboardPanel").Add<LeaderboardPanelManager>();
    if (const auto bar = RaceNavigationBar::Instance()) {
        bar->pages.SetOpening(RaceNavigationBar::LeaderboardPage, OpenPanelIfPresent<LeaderboardPanelManager>,
                              ClosePanelIfPresent<LeaderboardPanelManager>);
    }
    // The UI manager and its pre-game panel have to exist by now, as neither is checked here.
    BuildPlayerProfileOpenButton(*UIManager::Instance()->preGamePanel);
}

}  // namespace qs
