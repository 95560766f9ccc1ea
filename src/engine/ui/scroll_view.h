#pragma once

#include "engine/ui/pointer.h"

namespace qs {

/// Moves `content`, a child of any anchors and pivot, within its own node's rectangle: by drag, with inertia and
/// springy ends, and by the mouse wheel. Content that is too small to scroll rests at the top left.
class ScrollView final : public Component, public DragHandler {
public:
    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    /// In units a second.
    Vec2 velocity;
    /// The content has moved; the argument is its normalized position.
    Event<Vec2> onValueChanged;

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float normalized) { SetNormalized(0, normalized); }
    void SetVerticalPosition(float normalized) { SetNormalized(1, normalized); }
    void ScrollToTop() { SetVerticalPosition(1); }
    /// The anchored position at which the content shows `target` as near the middle as it can: set it, or tween to it.
    Vec2 PositionCentering(const Node& target);
    void ScrollTo(const Node& target);
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging_; }

    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

private:
    void OnDisable() override;
    void LateUpdate() override;

    /// The anchored positions between which the content may rest; a locked axis is where it is.
    Rect Limits() const;
    void SetNormalized(int axis, float normalized);
    void Coast(float seconds);

    bool dragging_ = false;
    /// Where the finger would have the content, were its ends not springy.
    Vec2 dragPosition_;
    Vec2 lastPosition_;
};

}  // namespace qs
