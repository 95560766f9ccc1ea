#pragma once

#include <optional>

#include "engine/base/math.h"

namespace qs {

class Node;

/// Screen points are canvas units from the bottom left corner, whatever the window's pixels. The world position of a
/// node on a screen canvas is its screen point.
namespace Screen {

inline constexpr float Width = 720;
inline constexpr float MinHeight = 1280;
inline constexpr float MaxHeight = 1600;

Vec2 Size();
inline Rect Bounds() { return {{0, 0}, Size()}; }

/// Gives the canvas the window's shape, as far as its limits allow.
void FitTo(Vec2 windowPixels);

/// The pixels of such a window that the canvas covers; the rest is letterbox.
Rect Viewport(Vec2 windowPixels);

/// A screen point as the local position that a child of `node` needs to lie there.
Vec2 ToLocal(const Node& node, Vec2 point);

/// The smallest screen rectangle that holds a node of a screen canvas.
Rect RectOf(const Node& node);

/// Whether a screen point lies in the node's rectangle. At scale 0 nothing does.
bool Contains(const Node& node, Vec2 point);

}  // namespace Screen

/// The smallest rectangle that holds `rect` after a flat transformation.
Rect TransformRect(const Mat4& matrix, const Rect& rect);

/// What two rectangles share; see `IsEmpty`.
inline Rect Intersect(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
inline bool IsEmpty(const Rect& rect) { return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y); }
inline bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}
/// Moves all four sides inwards, or outwards for a negative amount.
inline Rect Inset(const Rect& rect, float amount) { return {rect.min + amount, rect.max - amount}; }

}  // namespace qs
