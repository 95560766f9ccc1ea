/*
 * Creates canvases, keeps lists of the root ones by space, and passes their settings down to what
 * lies below. Screen and world canvases enter a list when they wake; the lists hold references
 * that go empty when a canvas is destroyed, and are swept now and then.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/screen.h"

namespace qs {
namespace {

struct RootCanvases {
    std::vector<Ref<Canvas>>& In(CanvasSpace space) { return space == CanvasSpace::World ? world : screen; }

    std::vector<Ref<Canvas>> screen;
    std::vector<Ref<Canvas>> world;
};

void DropDestroyed(std::vector<Ref<Canvas>>& canvases) {
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
}

}  // namespace

Canvas& Canvas::AddScreen(Node& parent, std::string name, int sortOrder) {
    Canvas& canvas = parent.AddChild(std::move(name)).Add<Canvas>(CanvasSpace::Screen);
    canvas.sortOrder = sortOrder;
    canvas.CoverScreen();
    return canvas;
}

Canvas& Canvas::AddWorld(Node& parent, std::string name, Vec3 localPosition, Vec2 size, float unitSize) {
    Node& node = parent.AddChild(std::move(name), localPosition);
    node.SetSizeDelta(size);
    node.SetScale(unitSize);
    return node.Add<Canvas>(CanvasSpace::World);
}

// Answers the live list, so a canvas that wakes while a caller loops over it can move its storage.
const std::vector<Ref<Canvas>>& Canvas::Roots(CanvasSpace space) {
    auto& canvases = Slot<RootCanvases>().In(space);
    DropDestroyed(canvases);
    return canvases;
}

void Canvas::CoverScreen() {
    node().SetSizeDelta(Screen::Size());
    node().SetPosition(Vec3(Screen::Size() * 0.5f, 0));
}

void Canvas::Affect(UiScope& scope) const {
    // Hiding and refusing touches add up on the way down: a canvas cannot undo what one above it
    // has switched off. Its sort order, if set, replaces the inherited one.
    scope.shown = scope.shown && IsEnabled();
    scope.receivesTouches = scope.receivesTouches && receivesTouches;
    scope.sortOrder = sortOrder.value_or(scope.sortOrder);
}

void Canvas::Awake() {
    // Nested canvases act only through Affect and are not listed.
    if (space_ == CanvasSpace::Nested) return;
    if (space_ == CanvasSpace::Screen) CoverScreen();
    auto& canvases = Slot<RootCanvases>().In(space_);
    // A game that never draws never asks for the roots, so the list is also swept before it grows.
    if (canvases.size() == canvases.capacity()) DropDestroyed(canvases);
    canvases.push_back(this);
}

}  // namespace qs
