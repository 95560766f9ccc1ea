/*
 * Starts an endless scale punch; both enums serve as indices into the arrays, so their orders must
 * match.
 */
#include "game/ui/widgets/ui_component_bounce_animation.h"

#include "engine/tween/tween.h"

namespace qs {

void UIComponentBounceAnimation::Start() {
    constexpr float Intervals[] = {0.6f, 0.4f, 0.25f};
    constexpr float Sizes[] = {0.1f, 0.25f, 0.4f};
    Tween::PunchScale(this, Sizes[static_cast<int>(bounceSize)], Intervals[static_cast<int>(bounceSpeed)], 0, 0)
        .SetLoops(Forever);
}

}  // namespace qs
