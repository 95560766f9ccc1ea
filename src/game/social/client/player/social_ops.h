#pragma once

#include "game/social/client/player/player.h"
#include "game/social/client/request/generic_response_ops.h"

namespace qs::social {

using PlayerRequest = SocialBaseData;

/// The player requests.
namespace SocialOps {

/// Registers the local player, or finds them again.
TaskOf<JsonReply<Player>> GetPlayer();
TaskOf<JsonReply<Player>> UpdatePlayer(const Player& player);
TaskOf<JsonReply<Player>> GetPlayerWithSocialID(std::string_view socialId);

}  // namespace SocialOps
}  // namespace qs::social
