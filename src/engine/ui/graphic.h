#pragma once

#include <functional>

#include "engine/ui/ui_element.h"

namespace qs {

class Painter;

/// The colour of outlines, unless told otherwise.
inline constexpr Color InkColor = Color::Hex(0x23204a);

/// Something seen on a canvas, in its node's rectangle. Parents draw before children, and siblings in order.
class Graphic : public UiElement {
public:
    Color color;
    /// Whether it catches touches, even when transparent. They go to the nearest handler on or above its node.
    bool raycastTarget = false;
    /// When set, it catches only the screen points for which this holds.
    std::function<bool(Vec2)> raycastFilter;

    Graphic* AsGraphic() final { return this; }
    virtual void Draw(Painter& painter) const = 0;
    /// The part of its local rectangle through which nothing shows.
    virtual Rect OpaqueRect() const { return {}; }
};

}  // namespace qs
