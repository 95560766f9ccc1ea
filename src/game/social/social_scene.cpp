#include "game/social/social_scene.h"

#include "game/social/game/leaderboard_panel_manager.h"
#include "game/social/game/player_profile_panel.h"

namespace qs {

void BuildSocial(Node& root) {
    root.AddChild("PlayerProfilePanel").Add<PlayerProfilePanel>();
    root.AddChild("LeaderboardPanel").Add<LeaderboardPanelManager>();
}

}  // namespace qs
