#include "game/run/levels/passed_object.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/run/player/gm_player.h"

namespace qs {

void PassedObject::Update() {
    constexpr float Behind = 2.5f;
    if (GMPlayer::Instance()->node().Position().z - node().Position().z < Behind) return;

    SetEnabled(false);
    if (auto* collider = node().Get<Collider>()) collider->SetEnabled(false);
    Tween::Scale(node(), 0, 0.35f).SetEase(Ease::InBack);
}

}  // namespace qs
