#pragma once

#include "engine/scene/node.h"

namespace qs {

/// What a node inherits from the canvases, groups and masks above it.
struct UiScope {
    Rect clip;
    float alpha = 1;
    int sortOrder = 0;
    bool shown = true;
    bool blocksRaycasts = true;
    bool receivesTouches = true;
};

class Graphic;

/// A component that takes part when a canvas is walked for drawing or hit testing.
class UiElement : public Component {
public:
    /// Changes what its node, and everything below, inherits.
    virtual void Affect(UiScope& /*scope*/) const {}
    virtual Graphic* AsGraphic() { return nullptr; }
};

/// Hides whatever below its node lies outside the node's rectangle, from the eye and from touches. Screen only.
class ClipMask final : public UiElement {
public:
    /// Lets so much more show beyond the left and right, and the bottom and top edges.
    Vec2 margin;

    void Affect(UiScope& scope) const override;

private:
    void CopyTo(Node& clone) const override { clone.Add<ClipMask>(*this); }
};

}  // namespace qs
