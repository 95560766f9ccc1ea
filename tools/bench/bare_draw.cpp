/*
 * Draws a grid of instanced spheres straight in clip space, with no camera or matrix. The
 * constructor uploads one sphere mesh and a place for each copy, and records both in a vertex
 * array. Draw then binds that array and issues a single call.
 */
#include "bench/bare_draw.h"

#include <cmath>
#include <vector>

#include "engine/render/shapes.h"

namespace qs::bench {
namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 centerAndSize;
out vec3 color;

void main() {
    color = position + 0.5;
    gl_Position = vec4(centerAndSize.xy + position.xy * centerAndSize.z, position.z, 1.0);
})";

constexpr const char* FragmentShader = R"(
in vec3 color;
out vec4 result;

void main() { result = vec4(color, 1.0); })";

}  // namespace

BareDraw::BareDraw(int triangles) : program_(VertexShader, FragmentShader) {
    const Geometry sphere = BuildShape(Shape::Sphere);
    indexCount_ = Count(sphere.indices);
    // Rounds down: 1000 triangles with a 300-triangle sphere would give 3 spheres, so 900
    // triangles.
    sphereCount_ = triangles / sphere.TriangleCount();

    // A grid in which they touch without overlapping.
    const int side = CeilToInt(std::sqrt(static_cast<float>(sphereCount_)));
    // Clip space is 2 wide: 10 spheres give a side of 4 and cells of 0.5, the first centred at
    // -0.75.
    const float cell = 2 / static_cast<float>(side);
    std::vector<Vec3> places;
    for (int i = 0; i < sphereCount_; ++i) places.emplace_back((Vec2(i % side, i / side) + 0.5f) * cell - 1.f, cell);

    glBindVertexArray(layout_);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, sphere.indices, GL_STATIC_DRAW);
    // An attribute reads from the array buffer bound at that moment, so it must follow its own
    // upload.
    gl::Upload(GL_ARRAY_BUFFER, vertices_, sphere.vertices, GL_STATIC_DRAW);
    gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Upload(GL_ARRAY_BUFFER, places_, places, GL_STATIC_DRAW);
    gl::Attribute(1, 3, GL_FLOAT, sizeof(Vec3), 0, 1);
    glBindVertexArray(0);
}

void BareDraw::Draw(int width, int height) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    program_.Use();
    glBindVertexArray(layout_);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, sphereCount_);
    glBindVertexArray(0);
}

}  // namespace qs::bench
