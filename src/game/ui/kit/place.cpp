/*
 * Turns edge gaps and margins into anchors, a centre position and a size relative to the anchors,
 * which `ApplyTo` writes to a node.
 */
#include "game/ui/kit/place.h"

namespace qs {

At At::Pinned(Vec2 anchor, Vec2 size, Vec2 gap) {
    At at{anchor, anchor, gap, size};
    for (int axis = 0; axis < 2; ++axis) {
        // 1 at a low edge, -1 at a high one and 0 in the middle, where the gap stays a plain
        // offset. `TopRight(74, 74, -10, -24)` gives x = -(-10 + 37) = -27, so it stands out 10 to
        // the right.
        const float inwards = 1 - 2 * anchor[axis];
        if (inwards != 0) at.position[axis] = inwards * (gap[axis] + size[axis] / 2);
    }
    return at;
}

At At::Stretched(float left, float right) const {
    // Replaces only the horizontal axis, so the width of 0 that the strips pass is dropped.
    return {{0, anchorMin.y}, {1, anchorMax.y}, {(left - right) / 2, position.y}, {-left - right, size.y}};
}

At At::Fill(float left, float right, float top, float bottom) {
    return At{{0, 0}, {1, 1}, {0, (bottom - top) / 2}, {0, -top - bottom}}.Stretched(left, right);
}

At At::Strip(float h, float y, float left, float right) { return Center(0, h, 0, y).Stretched(left, right); }
At At::TopStrip(float h, float y, float left, float right) { return Top(0, h, 0, y).Stretched(left, right); }
At At::BottomStrip(float h, float y, float left, float right) { return Bottom(0, h, 0, y).Stretched(left, right); }

void At::ApplyTo(Node& node) const {
    node.SetAnchors(anchorMin, anchorMax);
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(size);
}

Node& kit::Area(Parent parent, std::string name, At at) {
    Node& node = parent.node.AddChild(std::move(name));
    at.ApplyTo(node);
    return node;
}

}  // namespace qs
