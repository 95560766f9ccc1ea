#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "support/engine_test.h"

namespace qs {

/// A running engine with one empty screen canvas.
class UiTest : public EngineTest {
protected:
    /// A child that covers a rectangle, measured from the bottom left of its parent.
    static Node& AddRect(Node& parent, Rect rect) {
        Node& node = parent.AddChild("Rect");
        node.SetAnchor({0, 0});
        node.SetSizeDelta(rect.Size());
        node.SetAnchoredPosition(rect.Center());
        return node;
    }
    /// The same, opaque and catching touches.
    static Node& AddPlate(Node& parent, Rect rect) {
        Node& node = AddRect(parent, rect);
        node.Add<Image>().raycastTarget = true;
        return node;
    }

    void Tap(Vec2 point) {
        Input::Press(0, point);
        Input::Release(0, point);
        RunFrames(2);
    }
    /// Presses and moves, and leaves the finger down.
    void DragTo(Vec2 from, Vec2 to, int frames = 10) {
        Input::Press(0, from);
        for (int i = 0; i <= frames; ++i) {
            Input::Move(0, Lerp(from, to, static_cast<float>(i) / frames));
            RunFrames(1);
        }
    }
    void Lift() {
        Input::Release(0, Input::PointerPosition());
        RunFrames(1);
    }

    Node& screen = Canvas::AddScreen(Scene::Root(), "Screen").node();
};

}  // namespace qs
