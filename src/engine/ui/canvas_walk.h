#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphic.h"

namespace qs {

class Canvas;

/// The camera through which world canvases are seen.
struct UiView {
    Mat4 view{1};
    Mat4 projection{1};
    /// Of the area that the canvas covers.
    Vec2 pixelSize{720, 1280};
    /// World canvases fade out between these distances, as models do in the fog.
    float fadeStart = 150;
    float fadeEnd = 200;
};

/// A graphic with what it inherits. Good for this moment only.
struct UiItem {
    Graphic* graphic = nullptr;
    UiScope scope;
};

/// A world canvas that the camera sees.
struct WorldSheet {
    const Canvas* canvas = nullptr;
    float depth = 0;
    /// From world space to clip space; it includes the turn towards the camera.
    Mat4 toClip;
    std::vector<UiItem> items;
};

enum class WalkFor { Drawing, Touch };

/// The graphics of all screen canvases that can be seen, or that catch touches, from back to front.
std::vector<UiItem> CollectScreenItems(WalkFor purpose);

/// From far to near, those that are always on top last.
std::vector<WorldSheet> CollectWorldSheets(const UiView& view);

/// The screen rectangle behind which an item hides everything; it may be empty.
Rect OpaqueScreenRect(const UiItem& item);

/// The graphics that catch a screen point, from front to back.
std::vector<Ref<Graphic>> RaycastAll(Vec2 point);

/// The front one of `items` that catches a screen point, or null.
Graphic* RaycastFirst(const std::vector<UiItem>& items, Vec2 point);

}  // namespace qs
