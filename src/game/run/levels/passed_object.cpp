#include "game/run/levels/passed_object.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/run/player/gm_player.h"

namespace qs {

void PassedObject::Update() {
    constexpr float Behind = 0.3f;
    if (GMPlayer::Instance()->node().Position().z - node().Position().z < Behind) return;

    SetEnabled(false);
    if (auto* collider = node().Get<Collider>()) collider->SetEnabled(false);
    // Quickest at first: from here on a gate stands between the camera and the crowd.
    Tween::Scale(node(), 0, 0.3f).SetEase(Ease::OutQuad);
}

}  // namespace qs
