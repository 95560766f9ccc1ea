#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace qs {

inline constexpr std::int8_t FullGlow = 127;

/// One corner of a triangle, packed as the graphics card reads it.
struct Vertex {
    Vec3 position{};
    std::array<std::int8_t, 3> normal{};
    std::int8_t glow = 0;  ///< 0 is lit by the sun, `FullGlow` shines by itself.
    std::array<std::uint8_t, 4> color{};
    std::array<std::int8_t, 4>
        falloff{};  ///< x, y: place in a circle at whose rim a translucent surface has faded out.
};

/// Indexed triangles, clockwise when seen from outside.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    bool IsEmpty() const { return indices.empty(); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    void Clear();
    /// Adds a transformed copy of `source`: multiplied by `tint`, whitened by `flash`, glowing at least by `glow`.
    void Append(const Geometry& source, const Mat4& transform, Color tint, float glow = 0, float flash = 0);
    /// The same for the triangles at `triangles`, a run of the indices of `source`, with only the vertices they use.
    void Append(const Geometry& source, std::span<const std::uint32_t> triangles, const Mat4& transform, Color tint,
                float glow = 0, float flash = 0);
    /// Adds the two triangles between the four vertices added last.
    void CloseQuad();
};

/// Finished geometry, shared by everything that shows it.
struct Mesh : std::enable_shared_from_this<Mesh> {
    Geometry solid;
    Geometry translucent;
    Vec3 center{};  ///< Of the bounding sphere.
    float radius = 0;
    /// Of each solid triangle, in the mesh's own space: a point p is in front of it when dot(plane, (p, 1)) > 0.
    std::vector<Vec4> facePlanes;

    bool IsEmpty() const { return solid.IsEmpty() && translucent.IsEmpty(); }
    int TriangleCount() const { return solid.TriangleCount() + translucent.TriangleCount(); }
    /// Fits the bounding sphere round the geometry and finds the planes of its faces; call it after the last change.
    void Finish();
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// The transform that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

Vertex MakeVertex(Vec3 position, Vec3 normal, Color color, float glow = 0, Vec2 falloff = {});
Color ColorOf(const Vertex& vertex);
void SetColor(Vertex& vertex, Color color);

}  // namespace qs
