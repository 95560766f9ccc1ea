#include "game/run/obstacles/obstacle.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/run/player/linear_character_controller.h"
#include "game/ui/audio/haptics.h"

namespace qs {

void Obstacle::Interact(Node& /*interactor*/) {
    constexpr int TouchesToCollapse = 3;
    constexpr float Seconds = 0.4f;

    Haptics::Medium();
    LinearCharacterController::Instance()->BounceBack(5, 0, Seconds);
    if (++bounceCount_ == TouchesToCollapse) {
        if (auto* collider = node().Require<Collider>()) collider->SetEnabled(false);
        Tween::Scale(node(), 0, Seconds).SetEase(Ease::InBack);
    } else {
        // Only the punch is completed: a mover's endless tweens are on the same node.
        punch_.Complete();
        punch_ = Tween::PunchScale(node(), 0.3f, Seconds, 0, 0);
    }
}

}  // namespace qs
