/*
 * Packs vertices into bytes, bakes transformed copies of one geometry into another, and derives a
 * mesh's bounding sphere and face planes. Append works on packed vertices and packs them again
 * after the change. Finish reads the geometry as it stands, so a later change leaves its results
 * stale.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <limits>

namespace qs {
namespace {

// Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); }

// Cuts towards zero, so 0.5 gives 63; the range is -127 to 127, the same on both sides.
std::int8_t ToSignedByte(float value) { return static_cast<std::int8_t>(std::clamp(value, -1.f, 1.f) * 127); }

std::array<std::int8_t, 3> PackNormal(Vec3 normal) {
    const float length = glm::length(normal);
    // A normal with next to no length cannot be scaled to 1 and becomes straight up.
    normal = length > 1e-12f ? normal / length : Vec3{0, 1, 0};
    return {ToSignedByte(normal.x), ToSignedByte(normal.y), ToSignedByte(normal.z)};
}

}  // namespace

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

Vertex MakeVertex(Vec3 position, Vec3 normal, Color color, float glow, Vec2 falloff) {
    Vertex vertex{.position = position,
                  .normal = PackNormal(normal),
                  .glow = ToSignedByte(glow),
                  .falloff = {ToSignedByte(falloff.x), ToSignedByte(falloff.y), 0, 0}};
    SetColor(vertex, color);
    return vertex;
}

Color ColorOf(const Vertex& vertex) {
    const auto& bytes = vertex.color;
    return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
}

void SetColor(Vertex& vertex, Color color) {
    vertex.color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
}

void Geometry::Append(const Geometry& source, const Mat4& transform, Color tint, float glow, float flash) {
    Append(source, source.indices, transform, tint, glow, flash);
}

void Geometry::Append(const Geometry& source, std::span<const std::uint32_t> triangles, const Mat4& transform,
                      Color tint, float glow, float flash) {
    const Vec3 x{transform[0]}, y{transform[1]}, z{transform[2]};
    // A negative determinant means a mirrored copy. Its cofactors point the normals inwards, hence
    // the factor -1, and its triangles turn the other way round, hence the swapped corners below.
    const bool mirrored = glm::dot(glm::cross(x, y), z) < 0;
    // The cofactors turn normals correctly under uneven scale and, unlike the inverse, exist for flattened shapes.
    const glm::mat3 turnNormal =
        glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrored ? -1.f : 1.f);
    const std::int8_t leastGlow = ToSignedByte(std::max(glow, flash));
    // With own 0.8, factor 0.5 and flash 0.25 this gives 0.4 * 0.75 + 0.25 = 0.55.
    const auto shade = [flash](float own, float factor) { return glm::mix(own * factor, 1.f, flash); };
    // Most copies keep their colours, and the bytes would only be unpacked and packed again.
    const bool recolours = tint != Color::White || flash != 0;

    // Each vertex that the triangles use is copied once, when it is first met.
    constexpr std::uint32_t NotCopied = std::numeric_limits<std::uint32_t>::max();
    // The source must not be this geometry: growing the indices could move the very run that is
    // being read.
    std::vector<std::uint32_t> copies(source.vertices.size(), NotCopied);
    const auto copyOf = [&](std::uint32_t index) {
        std::uint32_t& copy = copies[index];
        if (copy != NotCopied) return copy;
        // Taken before the vertex is added, the size is the index that it will get.
        copy = static_cast<std::uint32_t>(vertices.size());
        Vertex vertex = source.vertices[index];
        vertex.position = Vec3{transform * Vec4{vertex.position, 1}};
        vertex.normal = PackNormal(turnNormal * Vec3{vertex.normal[0], vertex.normal[1], vertex.normal[2]});
        vertex.glow = std::max(vertex.glow, leastGlow);
        if (recolours) {
            const Color own = ColorOf(vertex);
            SetColor(vertex, {shade(own.r, tint.r), shade(own.g, tint.g), shade(own.b, tint.b), own.a * tint.a});
        }
        vertices.push_back(vertex);
        return copy;
    };
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const std::uint32_t first = copyOf(triangles[i]), second = copyOf(triangles[i + 1]),
                            third = copyOf(triangles[i + 2]);
        indices.insert(indices.end(), {first, mirrored ? third : second, mirrored ? second : third});
    }
}

void Geometry::CloseQuad() {
    // Needs at least four vertices, given in order round the quad; with 12 of them first is 8.
    const auto first = static_cast<std::uint32_t>(vertices.size()) - 4;
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::Finish() {
    facePlanes.clear();
    const auto& [corners, indices] = solid;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 first = corners[indices[i]].position;
        const Vec3 normal =
            glm::cross(corners[indices[i + 1]].position - first, corners[indices[i + 2]].position - first);
        // Corners (0, 2, 0), (0, 2, 1) and (1, 2, 0) give the plane (0, 1, 0, -2), so a point at
        // height 5 yields 3 and is in front. The normal keeps its length, as only the sign counts.
        facePlanes.emplace_back(normal, -glm::dot(normal, first));
    }
    // An empty mesh keeps the radius it had, which is 0 for a new one, and DrawList::Add refuses
    // that.
    if (IsEmpty()) return;
    Vec3 low{std::numeric_limits<float>::max()}, high = -low;
    for (const Geometry* geometry : {&solid, &translucent}) {
        for (const Vertex& vertex : geometry->vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    }
    center = (low + high) / 2.f;
    // Half the diagonal of the bounding box: a cube with sides of 2 gets about 1.73.
    radius = glm::distance(center, high);
}

}  // namespace qs
