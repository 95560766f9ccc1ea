#include "engine/render/mesh.h"

#include <gtest/gtest.h>

namespace qs {
namespace {

TEST(MeshTest, ACopyIsTintedAndWhitenedOrKeepsItsColoursExactly) {
    Geometry source;
    source.vertices.push_back(MakeVertex({1, 0, 0}, {0, 1, 0}, Color::Hex(0x2f8ff0, 0.6f)));
    const struct {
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
        EXPECT_EQ(vertex.position, Vec3(2, 2, 0));
        const Color color = ColorOf(vertex);
        EXPECT_NEAR(color.r, expected.r, 0.01f);
        EXPECT_NEAR(color.g, expected.g, 0.01f);
        EXPECT_NEAR(color.b, expected.b, 0.01f);
        EXPECT_NEAR(color.a, expected.a, 0.01f);
        if (tint == Color::White && flash == 0) EXPECT_EQ(vertex.color, source.vertices[0].color);
    }
}

}  // namespace
}  // namespace qs
