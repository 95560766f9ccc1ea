#pragma once

#include "engine/render/drawable.h"
#include "engine/render/shapes.h"

namespace qs {

/// Shows a mesh at its node. `color`, `glow`, `flash` and the texture come from `Paint` and may change at any time.
class MeshRenderer final : public Drawable, public Paint {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr shown) : mesh(std::move(shown)) {}
    /// A primitive that fills the node's scale.
    explicit MeshRenderer(Shape shape, Color tint = {});

    MeshPtr mesh;
    /// Radius of a blob shadow on the ground below, scaled with the node; 0 for none.
    float shadow = 0;

private:
    void Draw(DrawList& list) const override;
    void CopyTo(Node& clone) const override { clone.Add<MeshRenderer>(*this); }
};

/// A new child that shows one primitive of `size` with its centre at `position`.
MeshRenderer& AddShape(Node& parent, Shape shape, Color color, Vec3 position = {}, Vec3 size = Vec3{1});

}  // namespace qs
