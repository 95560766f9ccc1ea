/*
 * Gives the card and the wiring one shared set of hooks.
 */
#include "game/social/game/player_content.h"

#include "engine/base/context.h"

namespace qs {

ProfileContentHooks& ProfileContent() { return Slot<ProfileContentHooks>(); }

}  // namespace qs
