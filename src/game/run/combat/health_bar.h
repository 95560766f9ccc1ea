#pragma once

#include "engine/tween/tween.h"

namespace qs {

class Slider;
class Text;

/// A bar with a number, and a pale bar behind it that catches up after each loss.
/// Nothing in the game uses it yet; it is kept for the road pieces to come.
class HealthBar : public Component {
public:
    Ref<Slider> healthBar;
    Ref<Slider> followBar;
    Ref<Text> healthValueText;

    /// Fills it, and hides it until the first `SetHealth`.
    void InitializeHealthBar(float totalHealth);
    /// It never shows less than 1.
    void SetHealth(float health);

private:
    void ShowNumber(float health);

    Tween following_;
};

/// On a new node under `parent`, which is part of a canvas.
HealthBar& BuildHealthBar(Node& parent, Vec2 size = {240, 44});

}  // namespace qs
