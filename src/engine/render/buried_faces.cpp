/*
 * Drops triangles that no one can see because a single convex part encloses them. Each part
 * becomes a Hull of planes, and each triangle of the geometry is tested against all the hulls
 * until one buries it. Only the index list is rewritten: vertices stay, and the parts' runs no
 * longer fit it afterwards.
 */
#include "engine/render/buried_faces.h"

#include <algorithm>

namespace qs {
namespace {

/// Nearer than this to a surface is on it.
constexpr float Touching = 1e-4f;

struct Triangle {
    std::array<Vec3, 3> corners;
    Vec3 normal;
};

Triangle TriangleAt(const Geometry& geometry, std::size_t index) {
    const auto corner = [&](int i) { return geometry.vertices[geometry.indices[index + i]].position; };
    const Vec3 normal = glm::cross(Normalized(corner(1) - corner(0)), Normalized(corner(2) - corner(0)));
    return {{corner(0), corner(1), corner(2)}, Normalized(normal)};
}

/// The space inside a convex part.
class Hull {
public:
    Hull(const Geometry& geometry, const SolidPart& part) {
        for (std::size_t i = part.begin; i < part.end; i += 3) {
            const auto [corners, normal] = TriangleAt(geometry, i);
            // The dot product of this plane with (point, 1) is the distance from the surface,
            // negative inside, provided that the triangles wind outwards.
            planes_.emplace_back(normal, -glm::dot(normal, corners[0]));
        }
    }

    /// A triangle that lies on the surface and faces outwards is not buried; so no part buries its own.
    bool Buries(const Triangle& triangle) const {
        const auto& [a, b, c] = triangle.corners;
        // Where two boxes touch, this point lies 0.0002 inside the other box, so both touching
        // faces go. On a flush face that looks outwards it lies outside, so the face stays.
        const Vec3 justAbove = (a + b + c) / 3.f + triangle.normal * (2 * Touching);
        return Holds(justAbove, 0) && Holds(a, Touching) && Holds(b, Touching) && Holds(c, Touching);
    }

private:
    bool Holds(Vec3 point, float slack) const {
        return std::ranges::all_of(planes_, [&](Vec4 plane) { return glm::dot(plane, Vec4{point, 1}) < slack; });
    }

    std::vector<Vec4> planes_;
};

}  // namespace

void RemoveBuriedFaces(Geometry& geometry, std::span<const SolidPart> parts) {
    std::vector<Hull> hulls;
    // All hulls are built before any triangle is dropped, while the runs still match the indices.
    for (const SolidPart& part : parts) hulls.emplace_back(geometry, part);
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const Triangle triangle = TriangleAt(geometry, i);
        if (std::ranges::none_of(hulls, [&](const Hull& hull) { return hull.Buries(triangle); }))
            kept.insert(kept.end(), geometry.indices.data() + i, geometry.indices.data() + i + 3);
    }
    geometry.indices = std::move(kept);
}

}  // namespace qs
