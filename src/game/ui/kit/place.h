#pragma once

#include <string>

#include "engine/scene/prefab.h"
#include "engine/ui/layout_group.h"

namespace qs {

/// Where a piece lies in its parent. `x` and `y` are the gaps to the edges in the name; on an axis where the piece is
/// centred they move it right and up. The pivot is always the middle, so that anything can be scaled in place.
struct At {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 position;
    Vec2 size;

    /// In a row or column, a side of 0 takes the room that there is.
    static At Size(float w, float h) { return Center(w, h); }

    static At Center(float w, float h, float x = 0, float y = 0) { return Pinned({0.5f, 0.5f}, {w, h}, {x, y}); }
    static At Top(float w, float h, float x = 0, float y = 0) { return Pinned({0.5f, 1}, {w, h}, {x, y}); }
    static At Bottom(float w, float h, float x = 0, float y = 0) { return Pinned({0.5f, 0}, {w, h}, {x, y}); }
    static At Left(float w, float h, float x = 0, float y = 0) { return Pinned({0, 0.5f}, {w, h}, {x, y}); }
    static At Right(float w, float h, float x = 0, float y = 0) { return Pinned({1, 0.5f}, {w, h}, {x, y}); }
    static At TopLeft(float w, float h, float x = 0, float y = 0) { return Pinned({0, 1}, {w, h}, {x, y}); }
    static At TopRight(float w, float h, float x = 0, float y = 0) { return Pinned({1, 1}, {w, h}, {x, y}); }
    static At BottomLeft(float w, float h, float x = 0, float y = 0) { return Pinned({0, 0}, {w, h}, {x, y}); }
    static At BottomRight(float w, float h, float x = 0, float y = 0) { return Pinned({1, 0}, {w, h}, {x, y}); }

    /// The parent's whole rectangle, less margins.
    static At Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    static At Fill(float left, float right, float top, float bottom);

    // As wide as the parent, less margins.
    static At Strip(float h, float y = 0, float left = 0, float right = 0);
    static At TopStrip(float h, float y = 0, float left = 0, float right = 0);
    static At BottomStrip(float h, float y = 0, float left = 0, float right = 0);

    void ApplyTo(Node& node) const;

private:
    static At Pinned(Vec2 anchor, Vec2 size, Vec2 gap);
    At Stretched(float left, float right) const;
};

namespace kit {

/// A node, or a component standing for its node, by reference or `Ref`.
struct Parent {
    template <class T>
        requires requires(T& target) { RefTo(target); }
    Parent(T&& target) : node(NodeOf(*RefTo(target))) {}

    Node& node;
};

/// An empty rectangle to hold other pieces.
Node& Area(Parent parent, std::string name, At at = At::Fill());

/// Gives a piece's node a telling name: `kit::Named("Claim", kit::Button(...))`.
template <class Piece>
Piece& Named(std::string name, Piece& piece) {
    NodeOf(piece).name = std::move(name);
    return piece;
}

}  // namespace kit
}  // namespace qs
