#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace qs {

/// One finger, or the mouse, in screen points.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last event.
    Vec2 delta;
    /// The node of the graphic on which it went down.
    Ref<Node> hit;
};

/// Derive a component from this as well to hear presses on the graphics on and below its node. A press belongs to the
/// nearest node with such components; they all hear it, and hear its end even if they are switched off meanwhile.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Also when a drag elsewhere, such as a list's, takes the finger away.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the finger is lifted over the same node.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    /// Whether a tap would do anything now.
    virtual bool IsTappable() const { return true; }

protected:
    ~PressHandler() = default;
};

/// The same for drags and the mouse wheel. A drag belongs to the nearest node that accepts its direction.
class DragHandler {
public:
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// Positive notches turn away from the player. Returns whether it used them.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};

/// Presses as events, for a node that needs no component of its own.
class PointerEvents final : public Component, public PressHandler {
public:
    Event<PointerEvent> onDown;
    Event<PointerEvent> onUp;

    void OnPointerDown(const PointerEvent& event) override { onDown.Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Invoke(event); }
};

/// The nearest node on or above `node` with a running `PressHandler`, or null.
Node* FindPressTarget(Node& node);

}  // namespace qs
