#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ui_element.h"

namespace qs {

enum class CanvasSpace { Nested, Screen, World };

/// The root of things to draw. A plain `node.Add<Canvas>()` is a nested canvas: `SetEnabled(false)` hides all below
/// it while its components keep running.
class Canvas final : public UiElement {
public:
    explicit Canvas(CanvasSpace space = CanvasSpace::Nested) : space_(space) {}

    /// A new node that always covers the screen. Keep its ancestors at the origin.
    static Canvas& AddScreen(Node& parent, std::string name, int sortOrder = 0);
    /// A new node in the world, seen from -Z, on which 100 canvas units measure `100 * unitSize`. It takes no touches.
    static Canvas& AddWorld(Node& parent, std::string name, Vec3 localPosition, Vec2 size, float unitSize = 0.01f);

    /// Higher draws later, over the whole screen. Without one, a nested canvas draws in tree order.
    std::optional<int> sortOrder;
    /// When off, touches pass through everything below.
    bool receivesTouches = true;
    /// In the world: turns to the camera, whatever the node's rotation but for its own roll.
    bool faceCamera = false;
    /// In the world: is never hidden behind models, nor behind sheets just in front of it, but a sheet that stands
    /// clearly nearer still covers it.
    bool alwaysOnTop = false;

    /// Every screen or world canvas that has woken, active or not.
    static const std::vector<Ref<Canvas>>& Roots(CanvasSpace space);
    /// Gives its node the screen's rectangle.
    void CoverScreen();

    void Affect(UiScope& scope) const override;

private:
    void Awake() override;
    void CopyTo(Node& clone) const override { clone.Add<Canvas>(*this); }

    CanvasSpace space_;
};

}  // namespace qs
