/*
 * Builds the vertices and indices of the primitive shapes from a handful of numbers. `BuildShape`
 * picks a recipe: most shapes are a profile turned by `Lathe`, `Globe` makes the smooth ones, and
 * the rest place their faces directly. Flat facets go through `AddFace`, which gives each face
 * vertices of its own, while `Globe` shares vertices between neighbours so that light blends
 * across them. The winding matters throughout, since the world pass culls by it. `ShapeMesh` keeps
 * one finished mesh for each shape.
 */
#include "engine/render/shapes.h"

#include <cctype>
#include <map>
#include <numbers>

#include "engine/base/context.h"

namespace qs {
namespace {

constexpr float FullTurn = 2 * Pi;

/// A convex polygon with one normal; the corners go clockwise when seen from outside.
void AddFace(Geometry& geometry, const std::vector<Vec3>& corners) {
    // The first three corners alone set the normal, so they must be distinct and not in one line.
    const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (Vec3 corner : corners) geometry.vertices.push_back(MakeVertex(corner, normal, Color::White));
    // A fan from the first corner: four corners give the triangles 0, 1, 2 and 0, 2, 3.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        geometry.indices.insert(geometry.indices.end(), {first, first + i - 1, first + i});
}

/// Corner `index` of a level polygon; `level` is its radius and height. A flat side faces down the z axis.
Vec3 Corner(int index, int sides, Vec2 level) {
    // The half step puts corner 0 of a square with radius 0.707 at 45 degrees, which is (-0.5, y,
    // -0.5). Indices below 0 or past `sides` wrap round.
    const float angle = FullTurn * (static_cast<float>(index) + 0.5f) / static_cast<float>(sides);
    return {-level.x * std::sin(angle), level.y, -level.x * std::cos(angle)};
}

/// Turns a profile of (radius, height) points round the y axis, in flat facets. Radius 0 makes a tip or closes an end.
Geometry Lathe(int sides, const std::vector<Vec2>& profile) {
    Geometry geometry;
    // The direction of a step decides which way its facets look: a step up faces away from the
    // axis, a step down towards it, a level step inwards faces up and one outwards faces down.
    for (std::size_t step = 1; step < profile.size(); ++step) {
        const Vec2 low = profile[step - 1], high = profile[step];
        if (low.y == high.y && (low.x == 0 || high.x == 0)) {
            // A level step that touches the axis becomes one polygon instead of a ring of
            // triangles. The bottom cap counts its corners backwards, to be clockwise when seen
            // from below.
            std::vector<Vec3> cap;
            for (int i = 0; i < sides; ++i)
                cap.push_back(high.x == 0 ? Corner(i, sides, low) : Corner(-i, sides, high));
            AddFace(geometry, cap);
            continue;
        }
        for (int i = 0; i < sides; ++i) {
            std::vector<Vec3> face{Corner(i, sides, low)};
            // At a tip both corners coincide, so just one is added; two equal corners at the start
            // would make the normal zero.
            if (low.x > 0) face.push_back(Corner(i + 1, sides, low));
            face.push_back(Corner(i + 1, sides, high));
            if (high.x > 0) face.push_back(Corner(i, sides, high));
            AddFace(geometry, face);
        }
    }
    return geometry;
}

Geometry Prism(int sides, float radius, float top) {
    // A top of no width takes the shorter profile, as a cap of radius 0 would have no normal.
    if (top <= 0) return Lathe(sides, {{0, -0.5f}, {radius, -0.5f}, {0, 0.5f}});
    return Lathe(sides, {{0, -0.5f}, {radius, -0.5f}, {radius * top, 0.5f}, {0, 0.5f}});
}

/// A smooth sphere from `lowestLatitude` (in turns) up to its north pole.
Geometry Globe(int sides, int bands, float lowestLatitude) {
    Geometry geometry;
    for (int band = 0; band <= bands; ++band) {
        const float latitude =
            FullTurn * glm::mix(lowestLatitude, 0.25f, static_cast<float>(band) / static_cast<float>(bands));
        for (int i = 0; i < sides; ++i) {
            // On a sphere of radius 1 a position is also its normal; half of it gives a width of
            // 1.
            const Vec3 normal = Corner(i, sides, {std::cos(latitude), std::sin(latitude)});
            geometry.vertices.push_back(MakeVertex(normal * 0.5f, normal, Color::White));
        }
    }
    const auto at = [sides](int band, int i) { return static_cast<std::uint32_t>(band * sides + i % sides); };
    for (int band = 0; band < bands; ++band) {
        for (int i = 0; i < sides; ++i) {
            // At a pole one edge of each quad shrinks to a point, so the triangle on that edge is
            // left out. With 8 sides and 5 bands a full sphere has 64 triangles, not 80.
            if (band > 0 || lowestLatitude > -0.25f)
                geometry.indices.insert(geometry.indices.end(), {at(band, i), at(band, i + 1), at(band + 1, i + 1)});
            if (band < bands - 1)
                geometry.indices.insert(geometry.indices.end(), {at(band, i), at(band + 1, i + 1), at(band + 1, i)});
        }
    }
    return geometry;
}

Geometry Dome(int sides) {
    Geometry geometry = Globe(sides, sides > 8 ? 4 : 3, 0);
    for (Vertex& vertex : geometry.vertices) vertex.position.y = vertex.position.y * 2 - 0.5f;
    return geometry;
}

/// An icosahedron whose corners are pushed in or out by up to `roughness`.
Geometry Icosahedron(float roughness) {
    // Corners 0 to 4 are the upper ring, 5 to 9 the lower, 10 the bottom and 11 the top. A bump
    // belongs to a corner, not to a face, so neighbouring faces stay joined. At roughness 0.08 the
    // distances from the centre run from 0.46 to 0.62.
    constexpr std::array Bumps{0.3f, -0.8f, 0.9f, -0.2f, 0.6f, -1.f, 0.7f, 0.f, -0.6f, 1.f, -0.4f, -0.9f};
    const auto corner = [&](std::size_t index, Vec3 point) { return point * (0.54f + roughness * Bumps[index]); };
    const auto upper = [&](int i) { return corner(i % 5, Corner(2 * i, 10, {0.894f, 0.447f})); };
    const auto lower = [&](int i) { return corner(5 + i % 5, Corner(2 * i + 1, 10, {0.894f, -0.447f})); };
    Geometry geometry;
    for (int i = 0; i < 5; ++i) {
        AddFace(geometry, {upper(i), upper(i + 1), corner(11, {0, 1, 0})});
        AddFace(geometry, {upper(i), lower(i), upper(i + 1)});
        AddFace(geometry, {lower(i), lower(i + 1), upper(i + 1)});
        AddFace(geometry, {lower(i + 1), lower(i), corner(10, {0, -1, 0})});
    }
    return geometry;
}

Geometry Wedge() {
    const Vec3 left{-0.5f, -0.5f, 0}, right{0.5f, -0.5f, 0}, ridge{0, 0.5f, 0}, depth{0, 0, 0.5f};
    Geometry geometry;
    AddFace(geometry, {left - depth, ridge - depth, right - depth});
    AddFace(geometry, {right + depth, ridge + depth, left + depth});
    for (auto [from, to] : {std::pair{left, ridge}, {ridge, right}, {right, left}})
        AddFace(geometry, {from - depth, from + depth, to + depth, to - depth});
    return geometry;
}

Geometry Star(int points) {
    const auto outline = [points](int i) {
        // Even corners are tips and odd ones notches. Index 2 * points is even too, so the last
        // edge closes on the first tip.
        const float angle = FullTurn * static_cast<float>(i) / static_cast<float>(2 * points);
        return Vec3{std::sin(angle), std::cos(angle), 0} * (i % 2 == 0 ? 0.5f : 0.22f);
    };
    Geometry geometry;
    for (int i = 0; i < 2 * points; ++i) {
        AddFace(geometry, {outline(i), outline(i + 1), {0, 0, -0.5f}});
        AddFace(geometry, {outline(i + 1), outline(i), {0, 0, 0.5f}});
    }
    return geometry;
}

}  // namespace

void JsonConverter<Shape>::Read(const Json& json, Shape& out, JsonStyle style) {
    std::string name = json.AsString();
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    out = static_cast<Shape>(detail::ReadEnum(name, EnumEntries<Shape>, style));
}

Json JsonConverter<Shape>::Write(const Shape& value, JsonStyle) {
    std::string name{EnumName(value)};
    name[0] = static_cast<char>(std::tolower(name[0]));
    return name;
}

Geometry BuildShape(Shape shape, ShapeOptions options) {
    constexpr float SquareRadius = std::numbers::sqrt2_v<float> / 2;
    // Fewer than 3 sides enclose nothing, so 1 and 2 also fall back to the usual number.
    const auto sides = [&](int usual) { return options.sides >= 3 ? options.sides : usual; };
    const float hole = options.hole / 2;
    switch (shape) {
        case Shape::None: break;
        case Shape::Box: return Prism(4, SquareRadius, options.top);
        case Shape::Sphere: return Globe(sides(8), sides(8) / 2 + 1, -0.25f);
        case Shape::Ball: return Icosahedron(0);
        case Shape::Dome: return Dome(sides(8));
        case Shape::Cylinder: return Prism(sides(8), 0.5f, options.top);
        case Shape::Cone: return Prism(sides(7), 0.5f, 0);
        case Shape::Wedge: return Wedge();
        case Shape::Gem: return Lathe(sides(5), {{0, -0.5f}, {0.5f, 0}, {0, 0.5f}});
        case Shape::Rock: return Icosahedron(0.08f);
        case Shape::Ring:
            return Lathe(sides(10), {{hole, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {hole, 0.5f}, {hole, -0.5f}});
        case Shape::Star: return Star(sides(5));
        case Shape::Disc: return Lathe(sides(12), {{0.5f, 0}, {0, 0}});
        case Shape::Halo: return Lathe(sides(20), {{0.5f, 0}, {0.42f, 0}});
        case Shape::Quad: return Lathe(4, {{SquareRadius, 0}, {0, 0}});
    }
    return {};
}

MeshPtr ShapeMesh(Shape shape) {
    struct Cache {
        std::map<Shape, MeshPtr> meshes;
    };
    // The entry stays null until the mesh is finished, so if building throws, the next call tries
    // again.
    MeshPtr& cached = Slot<Cache>().meshes[shape];
    if (!cached) {
        auto mesh = std::make_shared<Mesh>();
        mesh->solid = BuildShape(shape);
        mesh->Finish();
        cached = std::move(mesh);
    }
    return cached;
}

}  // namespace qs
