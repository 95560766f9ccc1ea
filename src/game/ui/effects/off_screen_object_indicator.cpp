/*
 * Projects its node to the screen each frame and, if the point is outside, shows a pointer pulled
 * in to the border. The pointer is hidden by a scale of 0.
 */
#include "game/ui/effects/off_screen_object_indicator.h"

#include "engine/render/camera.h"
#include "engine/ui/screen.h"
#include "game/ui/kit/surfaces.h"

namespace qs {

OffScreenObjectIndicator::OffScreenObjectIndicator(Ref<Node> layer, Sprite indicationSprite)
    : pointer_(kit::Named("Pointer", kit::Icon(layer, std::move(indicationSprite), At::BottomLeft(80, 80))).node()) {
    pointer_->SetScale(0);
}

void OffScreenObjectIndicator::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !pointer_) return;
    if (rotateIndicatorTowardsTarget) {
        const Vec3 direction = Normalized(node().Position() - camera->node().Position());
        pointer_->SetLocalEuler({0, 0, std::fmod(glm::degrees(std::atan2(direction.y, direction.x)) + 360, 360.f)});
    }

    const Vec2 seen = camera->WorldToScreen(node().Position());
    Vec2 point = seen;
    // Each axis is handled alone. On a screen 1080 wide, an x of 1200 becomes 1020 while a visible
    // y is kept. An untouched point equals what was seen, which hides the pointer.
    for (int axis = 0; axis < 2; ++axis) {
        if (seen[axis] <= 0) point[axis] = borderSize;
        if (seen[axis] >= Screen::Size()[axis]) point[axis] = Screen::Size()[axis] - borderSize;
    }
    pointer_->SetScale(point == seen ? 0 : 1);
    pointer_->SetAnchoredPosition(point);
}

void OffScreenObjectIndicator::OnDisable() {
    if (pointer_) pointer_->SetScale(0);
}

// The pointer hangs under the layer, not under this node, so it has to be destroyed separately.
void OffScreenObjectIndicator::OnDestroy() {
    if (pointer_) pointer_->Destroy();
}

}  // namespace qs
