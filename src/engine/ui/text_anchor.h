#pragma once

#include "engine/base/math.h"

namespace qs {

/// One of nine places in a rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The share of spare room that goes to the left of, and above, something aligned there: 0, 0.5 or 1.
inline Vec2 AlignmentShares(TextAnchor anchor) {
    return Vec2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace qs
