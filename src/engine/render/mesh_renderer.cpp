#include "engine/render/mesh_renderer.h"

namespace qs {
namespace {

/// A shadow has faded away when its owner is this far above the ground, or a tenth of it below.
constexpr float ShadowReach = 12;

}  // namespace

MeshRenderer::MeshRenderer(Shape shape, Color tint) : mesh(ShapeMesh(shape)) { color = tint; }

void MeshRenderer::Draw(DrawList& list) const {
    const Mat4& world = node().WorldMatrix();
    if (mesh) list.Add(*mesh, world, *this);
    if (shadow <= 0) return;
    const Vec3 position{world[3]};
    const float distance = std::max(position.y, -10 * position.y) / ShadowReach;
    if (distance < 1) list.AddShadow(position, shadow * glm::length(world[0]), (1 - distance) * color.a);
}

MeshRenderer& AddShape(Node& parent, Shape shape, Color color, Vec3 position, Vec3 size) {
    Node& node = parent.AddChild(std::string(EnumName(shape)), position);
    node.SetScale(size);
    return node.Add<MeshRenderer>(shape, color);
}

}  // namespace qs
