/*
 * Overwrites the controller's movement speed on each stay call, for as long as contact lasts.
 */
#include "game/run/raids/time_warp.h"

#include "game/run/player/linear_character_controller.h"

namespace qs {

void TimeWarp::InteractStay(Node& /*interactor*/) { LinearCharacterController::Instance()->movementSpeed = speed_; }

}  // namespace qs
