/*
 * Fills a board row from a profile and clones rows. Both replace an absent picture with an empty
 * text, so a filled or cloned row has a picture value.
 */
#include "game/social/client/player/board_player.h"

#include "game/social/client/player/player.h"

namespace qs::social {

void BoardPlayer::FillBaseData(const Player& player) {
    playerName = player.playerName;
    country = player.country;
    socialId = player.socialId;
    profilePicture = player.profilePicture.value_or("");
    status = player.status;
    badge = player.badge;
    serverId = player.serverId;
}

BoardPlayer BoardPlayer::Clone() const {
    BoardPlayer copy = *this;
    copy.profilePicture = profilePicture.value_or("");
    return copy;
}

}  // namespace qs::social
