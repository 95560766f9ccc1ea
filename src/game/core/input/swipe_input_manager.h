#pragma once

#include <optional>

#include "game/core/mono_singleton.h"

namespace qs {

/// Notices swipes of the first finger. Each answer holds for one frame; a long drag swipes again and again.
/// Nothing in the game uses it yet, as steering and pages drag; it is kept for a screen that swipes.
class SwipeInputManager : public MonoSingleton<SwipeInputManager> {
public:
    /// How far the finger must move.
    float swipingDetectSensitivity = 100;

    bool SwipingLeft() const { return swipe_.x < 0; }
    bool SwipingRight() const { return swipe_.x > 0; }
    bool SwipingDown() const { return swipe_.y < 0; }
    bool SwipingUp() const { return swipe_.y > 0; }

private:
    void Update() override;

    std::optional<Vec2> anchor_;
    Vec2 swipe_{};
};

}  // namespace qs
