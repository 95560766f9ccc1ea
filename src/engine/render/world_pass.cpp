/*
 * Draws a frame in two steps: `Gather` packs every draw's indices and instances into two arrays
 * and notes each draw's span, then `Draw` uploads both arrays once and issues the draws from those
 * spans. The two calls must get the same unchanged list, because spans are matched to batches by
 * position. Vertices of batched meshes stay on the graphics card for as long as the mesh lives,
 * while merged and translucent geometry is uploaded again for each frame.
 */
#include "engine/render/world_pass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/world_shaders.h"

namespace qs {
namespace {

constexpr GLuint FirstInstanceAttribute = 4;
// An instance is read as a plain row of Vec4s, which must match locations 4 to 9 of the mesh
// shader in order and number.
constexpr GLuint InstanceAttributes = sizeof(Instance) / sizeof(Vec4);

/// For geometry that is already in its place and colour.
const Instance AsItIs{.rows = {Vec4{1, 0, 0, 0}, Vec4{0, 1, 0, 0}, Vec4{0, 0, 1, 0}},
                      .color = {1, 1, 1, 1},
                      .finish = {0, 0, 1, 0},
                      .texture = {0, 0, 0, 0}};

void SetColor(const gl::Program& program, const char* name, Color color) {
    glUniform3f(program.Uniform(name), color.r, color.g, color.b);
}

void UseMeshProgram(const gl::Program& program, const View& view, const Environment& environment) {
    program.Use();
    const Mat4 viewProjection = view.projection * view.worldToCamera;
    const Vec3 toSun = glm::normalize(environment.toSun);
    glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program.Uniform("toSun"), 1, glm::value_ptr(toSun));
    // The shader multiplies by the inverse length: fog from 20 to 70 gives 0.02, so a depth of 45
    // is half fogged. The minimum of 1 prevents a division by zero.
    glUniform2f(program.Uniform("fogRange"), environment.fogStart,
                1 / std::max(environment.fogEnd - environment.fogStart, 1.f));
    SetColor(program, "sunColor", environment.sunColor);
    SetColor(program, "ambientColor", environment.ambientColor);
    SetColor(program, "fogColor", environment.fogColor);
}

}  // namespace

WorldPass::Buffers::Buffers(const gl::Buffer& indices, const gl::Buffer& instances) {
    // The layout records the index buffer and, for each attribute, the array buffer bound at that
    // moment. So each buffer must be bound before its attributes are set, and the layout is
    // released at the end, lest a later index binding change it.
    glBindVertexArray(layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
    gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    gl::Attribute(3, 2, GL_BYTE, sizeof(Vertex), offsetof(Vertex, falloff));
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint i = 0; i < InstanceAttributes; ++i)
        gl::Attribute(FirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(Instance), i * sizeof(Vec4), 1);
    glBindVertexArray(0);
}

WorldPass::WorldPass()
    : solid_(shaders::MeshVertex, shaders::MeshFragment),
      textured_(shaders::MeshVertex, shaders::MeshFragment, "#define TEXTURED"),
      translucent_(shaders::MeshVertex, shaders::MeshFragment, "#define TRANSLUCENT"),
      sky_(shaders::SkyVertex, shaders::SkyFragment),
      mergedBuffers_(frameIndices_, frameInstances_),
      translucentBuffers_(frameIndices_, frameInstances_) {}

int WorldPass::Draw(const DrawList& list, const Environment& environment) {
    // This must come before any lookup: a new mesh at a freed address would otherwise be drawn
    // with the old one's vertices.
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.source.expired(); });
    drawCalls_ = 0;
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, frameIndices_, indices_);
    gl::Upload(GL_ARRAY_BUFFER, frameInstances_, instances_);
    const View& view = list.GetView();
    glEnable(GL_DEPTH_TEST);
    // The sky lies exactly on the far plane, at depth 1, and would fail a strict "less" against a
    // depth buffer cleared to 1.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);

    if (std::ranges::any_of(list.Batches(), &Batch::textured)) {
        UseMeshProgram(textured_, view, environment);
        DrawBatches(list, true);
    }
    UseMeshProgram(solid_, view, environment);
    DrawOnce(mergedBuffers_, list.Merged(), mergedSpan_);
    DrawBatches(list, false, handsOverEarly && !view.isPreview);

    // From here on things are hidden by the solid meshes but do not hide each other. The sky's
    // triangle runs counterclockwise, so culling would remove it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (!view.isPreview) DrawSky(view, environment);

    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1
    // * 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    UseMeshProgram(translucent_, view, environment);
    DrawOnce(translucentBuffers_, list.Translucent(), translucentSpan_);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    return drawCalls_;
}

void WorldPass::Gather(const DrawList& list) {
    indices_.clear();
    instances_.clear();
    batchSpans_.clear();
    mergedSpan_ = Stage(list.Merged().indices, {&AsItIs, 1});
    for (const Batch* batch : list.Batches()) batchSpans_.push_back(Stage(batch->indices, batch->instances));
    translucentSpan_ = Stage(list.Translucent().indices, {&AsItIs, 1});
}

WorldPass::Span WorldPass::Stage(std::span<const std::uint32_t> indices, std::span<const Instance> instances) {
    // The start is taken before appending: after 36 indices and 1 instance, a draw of 60 and 4
    // gets {36, 60, 1, 4}. The indices still count from their own mesh's first vertex.
    const Span span{indices_.size(), indices.size(), instances_.size(), instances.size()};
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    instances_.insert(instances_.end(), instances.begin(), instances.end());
    return span;
}

WorldPass::Buffers& WorldPass::BuffersOf(const Mesh& mesh) {
    const auto [entry, isNew] = meshes_.try_emplace(&mesh, frameIndices_, frameInstances_);
    Buffers& buffers = entry->second;
    // Vertices are sent just once, so later changes to a mesh that has been drawn do not show. The
    // mesh must be owned by a shared pointer, or its entry counts as expired in the next frame.
    if (isNew) {
        buffers.source = mesh.weak_from_this();
        gl::Upload(GL_ARRAY_BUFFER, buffers.vertices, mesh.solid.vertices, GL_STATIC_DRAW);
    }
    return buffers;
}

void WorldPass::DrawBatches(const DrawList& list, bool textured, bool handOver) {
    // Counts all batches, textured ones too. With five, the flush comes before the third; a single
    // batch has half 0 and is never flushed here.
    const std::size_t half = list.Batches().size() / 2;
    for (std::size_t i = 0; i < list.Batches().size(); ++i) {
        const Batch* batch = list.Batches()[i];
        if (handOver && i == half && i > 0) glFlush();
        if (batch->textured == textured) DrawInstances(BuffersOf(*batch->mesh), batchSpans_[i]);
    }
}

void WorldPass::DrawOnce(const Buffers& buffers, const Geometry& geometry, const Span& span) {
    if (geometry.IsEmpty()) return;
    gl::Upload(GL_ARRAY_BUFFER, buffers.vertices, geometry.vertices);
    DrawInstances(buffers, span);
}

void WorldPass::DrawInstances(const Buffers& buffers, const Span& span) {
    if (span.indexCount == 0) return;
    glBindVertexArray(buffers.layout);
    glBindBuffer(GL_ARRAY_BUFFER, frameInstances_);
    for (GLuint i = 0; i < InstanceAttributes; ++i) {
        // The draw call cannot name a first instance, so the attributes are pointed at it instead.
        // With instances of 96 bytes, a span that starts at instance 3 begins at byte 288.
        const std::size_t offset = span.firstInstance * sizeof(Instance) + i * sizeof(Vec4);
        glVertexAttribPointer(FirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(offset));
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(span.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(span.firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(span.instanceCount));
    ++drawCalls_;
}

void WorldPass::DrawSky(const View& view, const Environment& environment) {
    // The dot product of `elevation` with (x, y, 1), for a point on the screen from -1 to 1, tells
    // how far its line of sight rises.
    const Vec3 upInCamera{view.worldToCamera[1]};
    const Vec3 elevation = upInCamera / Vec3{view.projection[0][0], view.projection[1][1], 1};
    // The lowest height at which the horizon crosses the screen, at whichever side edge a roll
    // tips it down. A level camera gives 0, so just the upper half is painted; upside down, the
    // whole screen is.
    const float horizon = elevation.y > 0 ? -(elevation.z + std::abs(elevation.x)) / elevation.y : -1;
    sky_.Use();
    glUniform3fv(sky_.Uniform("elevation"), 1, glm::value_ptr(elevation));
    glUniform1f(sky_.Uniform("bottom"), std::clamp(horizon, -1.f, 1.f));
    SetColor(sky_, "fogColor", environment.fogColor);
    SetColor(sky_, "skyColor", environment.skyColor);
    glBindVertexArray(noLayout_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

}  // namespace qs
