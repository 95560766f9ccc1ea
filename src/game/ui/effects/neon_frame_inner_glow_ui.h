#pragma once

#include "engine/ui/graphic.h"

namespace qs {

/// A bright frame of its `color` round its node's rectangle, glowing inwards.
/// A piece of the UI kit that no screen uses yet, kept for the screens to come.
class NeonFrameInnerGlowUI final : public Graphic {
public:
    /// The four lengths as shares of the rectangle's shorter side.
    struct Proportions {
        float thickness, radius, feather, glowWidth;
    };

    float thicknessPx = 8;
    float radiusPx = 18;
    float featherPx = 2;
    float glowWidthPx = 32;

    Proportions GetProportions() const;
    void Draw(Painter& painter) const override;

private:
    float ShorterSide() const;
};

}  // namespace qs
