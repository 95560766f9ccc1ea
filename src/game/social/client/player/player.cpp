/*
 * Copies a profile, replacing an absent picture with an empty text.
 */
#include "game/social/client/player/player.h"

namespace qs::social {

Player Player::Clone() const {
    Player copy = *this;
    copy.profilePicture = profilePicture.value_or("");
    return copy;
}

}  // namespace qs::social
