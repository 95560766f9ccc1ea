/*
 * Geometry is copied by Append, whole or by a choice of triangles, and the copies are compared
 * with their source for position, colour and winding. A last test finishes a box mesh and checks
 * the planes derived from its faces.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "engine/render/shapes.h"

namespace qs {
namespace {

TEST(MeshTest, ACopyIsTintedAndWhitenedOrKeepsItsColoursExactly) {
    Geometry source;
    for (Vec3 corner : {Vec3{1, 0, 0}, {0, 0, 1}, {0, 0, 0}})
        source.vertices.push_back(MakeVertex(corner, {0, 1, 0}, Color::Hex(0x2f8ff0, 0.6f)));
    source.indices = {0, 1, 2};
    const struct {
        // A tint multiplies each channel, alpha included: 0x2f is about 0.18, halved to 0.09, and
        // 0.6 * 0.5 = 0.3. A full flash turns the colour white but leaves alpha at 0.6.
        Color tint;
        float flash;
        Color expected;
    } cases[] = {
        {Color::White, 0, ColorOf(source.vertices[0])},
        {{0.5f, 1, 0, 0.5f}, 0, {0.09f, 0.56f, 0, 0.3f}},
        {Color::White, 1, {1, 1, 1, 0.6f}},
    };
    for (const auto& [tint, flash, expected] : cases) {
        Geometry copy;
        copy.Append(source, Compose({0, 2, 0}, Quat{1, 0, 0, 0}, Vec3{2}), tint, 0, flash);
        const Vertex& vertex = copy.vertices.at(0);
        // The scale applies before the move: (1, 0, 0) doubles to (2, 0, 0) and is then raised by
        // 2.
        EXPECT_EQ(vertex.position, Vec3(2, 2, 0));
        const Color color = ColorOf(vertex);
        EXPECT_NEAR(color.r, expected.r, 0.01f);
        EXPECT_NEAR(color.g, expected.g, 0.01f);
        EXPECT_NEAR(color.b, expected.b, 0.01f);
        EXPECT_NEAR(color.a, expected.a, 0.01f);
        // The tolerance above would hide a rounding step, so an untinted copy must also match the
        // stored colour exactly.
        if (tint == Color::White && flash == 0) EXPECT_EQ(vertex.color, source.vertices[0].color);
    }
}

TEST(MeshTest, APartialCopyTakesOnlyTheVerticesOfItsTrianglesAndAMirroredOneKeepsItsFacesOutwards) {
    Geometry source;
    for (int i = 0; i < 6; ++i) source.vertices.push_back(MakeVertex({i, i % 2, 0}, {0, 0, -1}, Color::White));
    source.indices = {0, 1, 2, 3, 4, 5, 2, 1, 4};
    // These repeat the last six source indices. They name five different vertices, 1 to 5, since
    // both triangles use vertex 4.
    const std::array<std::uint32_t, 6> lastTwo{3, 4, 5, 2, 1, 4};
    for (const float mirror : {1.f, -1.f}) {
        Geometry copy;
        // A vertex already in the copy makes index 0 wrong for the new ones, so the test fails if
        // Append does not shift its indices.
        copy.vertices.push_back({});
        copy.Append(source, lastTwo, Compose({}, Quat{1, 0, 0, 0}, {mirror, 1, 1}), Color::White);
        ASSERT_EQ(copy.vertices.size(), 1u + 5u);  // Vertex 0 is used by no triangle that was asked for.
        ASSERT_EQ(copy.TriangleCount(), 2);
        for (int triangle = 0; triangle < 2; ++triangle) {
            std::array<Vec3, 3> corners, expected;
            for (int i = 0; i < 3; ++i) {
                corners[i] = copy.vertices[copy.indices[3 * triangle + i]].position;
                expected[i] = source.vertices[lastTwo[3 * triangle + i]].position * Vec3{mirror, 1, 1};
            }
            EXPECT_EQ(corners[0], expected[0]);
            // A mirror turns a triangle inside out unless two of its corners trade places.
            EXPECT_EQ(corners[1], mirror > 0 ? expected[1] : expected[2]);
            EXPECT_EQ(corners[2], mirror > 0 ? expected[2] : expected[1]);
        }
    }
}

TEST(MeshTest, FinishingFindsThePlaneOfEachFace) {
    Mesh mesh;
    mesh.solid = BuildShape(Shape::Box);
    mesh.Finish();
    ASSERT_EQ(Count(mesh.facePlanes), mesh.solid.TriangleCount());
    for (const Vec4& plane : mesh.facePlanes) {
        // Each face of the unit box is half a unit from its centre, which lies behind all of them.
        EXPECT_NEAR(plane.w / glm::length(Vec3{plane}), -0.5f, 1e-5f);
        // Taking the normal itself as a point gives n·n + w, for a unit normal 1 - 0.5, so the
        // outside of a face is the positive side.
        EXPECT_GT(glm::dot(plane, Vec4{Vec3{plane}, 1}), 0);
    }
}

}  // namespace
}  // namespace qs
