#include "game/social/social_scene.h"

#include "game/social/game/player_profile_panel.h"

namespace qs {

void BuildSocial(Node& root) { root.AddChild("PlayerProfilePanel").Add<PlayerProfilePanel>(); }

}  // namespace qs
