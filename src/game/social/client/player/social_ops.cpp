/*
 * Builds the player requests and posts each to its own endpoint. Nothing is kept here; Social
 * decides what becomes of a reply.
 */
#include "game/social/client/player/social_ops.h"

#include "services/publisher/remote_config.h"

namespace qs::social {
namespace {

constexpr int DefaultRegistrationTimeout = 5;

// Country, social id, server id and team are left out, so changes to them in a Player are not
// sent.
struct PlayerUpdateRequest : SocialBaseData {
    NullableText playerName;
    NullableText profilePicture;
    NullableText content;
    int status = 0;
    int badge = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerUpdateRequest, (SocialBaseData), (playerName, profilePicture, content, status, badge))

}  // namespace

TaskOf<JsonReply<Player>> SocialOps::GetPlayer() {
    const int timeout = RemoteConfig::GetInt("social_player_timeout", DefaultRegistrationTimeout);
    return HandleResponse(Post<Player>(SocialConst::PlayerEp, PlayerRequest(), timeout));
}

TaskOf<JsonReply<Player>> SocialOps::UpdatePlayer(const Player& player) {
    const PlayerUpdateRequest request{
        {}, player.playerName, player.profilePicture, player.content, player.status, player.badge};
    return HandleResponse(Post<Player>(SocialConst::PlayerUp, request, NoTimeout));
}

// The social id goes to Post as a separate argument, since the request itself holds just the base
// fields.
TaskOf<JsonReply<Player>> SocialOps::GetPlayerWithSocialID(std::string_view socialId) {
    return Post<Player>(SocialConst::GetPlayerWithSocialIDEp, PlayerRequest(), NoTimeout, socialId);
}

}  // namespace qs::social
