/*
 * Shifts a node by a local offset, with a separate tween for each axis that has one.
 */
#include "game/run/player/movement_behaviour.h"

#include "engine/tween/tween.h"

namespace qs {

void MovementBehaviour::Movement::ExecuteMovement(Node& target) const {
    // Measured from where the target is at the call.
    const Vec3 to = target.LocalPosition() + axis;
    if (axis.x != 0) Tween::LocalMoveX(target, to.x, moveTime).SetEase(Ease::Linear);
    if (axis.y != 0) Tween::LocalMoveY(target, to.y, moveTime).SetEase(Ease::Linear);
    if (axis.z != 0) Tween::LocalMoveZ(target, to.z, moveTime).SetEase(Ease::Linear);
}

}  // namespace qs
