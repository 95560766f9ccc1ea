/*
 * Turns the canvases into a screen mesh and a world mesh and draws both with one texture atlas.
 * Prepare builds the meshes and has to come first in a frame; TakePreview and Draw then upload the
 * pending atlas patches before they use the texture. Both meshes pass through the same vertex and
 * index buffers, which Draw refills each time.
 */
#include "engine/ui/ui_renderer.h"

#include "engine/ui/screen.h"

namespace qs {
namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec3 shapeIn;
layout(location = 3) in vec4 edgesIn;
layout(location = 4) in vec4 colorIn;
layout(location = 5) in vec4 outlineColorIn;
out vec4 color;
out vec2 uv;
flat out vec3 shape;
flat out vec4 edges;
flat out vec4 outlineColor;

void main() {
    gl_Position = position;
    color = colorIn;
    uv = uvIn;
    shape = shapeIn;
    edges = edgesIn;
    outlineColor = outlineColorIn;
})";

// `inside` grows towards the middle of a shape. For a box it is measured from the rectangle
// `shape.xy`: with (10, 6) and `uv` (13, 10), `beyond` is (3, 4) and `inside` is -5, so the bias
// in `edges` has to allow for the radius. Letters read it from the atlas alpha; pictures also
// multiply their colour by the texel.
constexpr const char* ShapeShader = R"(
uniform sampler2D atlas;
in vec4 color;
in vec2 uv;
flat in vec3 shape;
flat in vec4 edges;
flat in vec4 outlineColor;
out vec4 result;

void main() {
    vec2 beyond = abs(uv) - shape.xy;
    float inside = -length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    vec4 paint = color;
    if (shape.z > 0.5) {
        vec4 texel = textureLod(atlas, uv, 0.0);
        inside = texel.a;
        if (shape.z > 1.5) paint *= texel;
    }
    vec2 shares = smoothstep(0.0, 1.0, inside * edges.xz + edges.yw);
    result = mix(outlineColor, paint, shares.y) * shares.x;
})";

constexpr const char* PlainShader = R"(
in vec4 color;
out vec4 result;

void main() { result = color; })";

}  // namespace

UiRenderer::UiRenderer() : shapes_(VertexShader, ShapeShader), plain_(VertexShader, PlainShader) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Atlas::Size, Atlas::Size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The attribute numbers must match the `layout(location)` values in VertexShader.
    gl::Attribute(0, 4, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, position));
    gl::Attribute(1, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, uv));
    gl::Attribute(2, 3, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, shape));
    gl::Attribute(3, 4, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, edges));
    gl::Attribute(4, 4, GL_UNSIGNED_BYTE, sizeof(UiVertex), offsetof(UiVertex, color));
    gl::Attribute(5, 4, GL_UNSIGNED_BYTE, sizeof(UiVertex), offsetof(UiVertex, outlineColor));
    glBindVertexArray(0);
}

void UiRenderer::Prepare(const UiView& view, bool hasCamera) {
    BuildMeshes(view, hasCamera);
    // A full atlas is replaced by an empty one and both meshes are built again, because their
    // coordinates point into the old one.
    if (atlas_.IsFull()) {
        atlas_ = {};
        BuildMeshes(view, hasCamera);
    }
    atlas_.BeginDrawing();
}

void UiRenderer::UpdateTexture() {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    for (const auto& [x, y, bitmap] : atlas_.TakePatches()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.bytes.data());
    }
}

// Pending patches go up before the copy, or the slot's blank would later overwrite the preview.
// The copy relies on UpdateTexture leaving the atlas texture bound.
void UiRenderer::TakePreview(const PreviewSlot& slot) {
    // A new blank is cleared first.
    UpdateTexture();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, slot.corner.x, slot.corner.y, 0, 0, slot.size, slot.size);
}

void UiRenderer::BuildMeshes(const UiView& view, bool hasCamera) {
    const std::vector<UiItem> items = CollectScreenItems(WalkFor::Drawing);
    const Rect screen = Inset(Screen::Bounds(), 0.5f);
    // Searches from the last item down for one that hides all before it. If index 6 of 10 covers
    // the screen, drawing starts there and the world is left out; if none does, `cover` ends at -1
    // and drawing starts at 0.
    int cover = Count(items) - 1;
    while (cover >= 0 && !Encloses(OpaqueScreenRect(items[cover]), screen)) --cover;
    coversScreen_ = cover >= 0;

    screen_.Begin(atlas_, view.pixelSize);
    for (int i = std::max(cover, 0); i < Count(items); ++i) screen_.AddScreenItem(items[i]);

    world_.Begin(atlas_, view.pixelSize);
    if (coversScreen_ || !hasCamera) return;
    for (const WorldSheet& sheet : CollectWorldSheets(view)) world_.AddWorldSheet(sheet);
}

void UiRenderer::Draw(const UiMesh& mesh) {
    if (mesh.batches.empty()) return;
    UpdateTexture();
    // The index buffer's binding is stored in the vertex array, so this has to come before the
    // uploads.
    glBindVertexArray(layout_);
    gl::Upload(GL_ARRAY_BUFFER, vertices_, mesh.vertices);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, mesh.indices);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glDisable(GL_CULL_FACE);
    // Models can hide a depth-tested canvas, but canvases write no depth and so cannot cut one
    // another off.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The source factor is one, so the shaders must put out colours with alpha already multiplied
    // in.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (const UiBatch& batch : mesh.batches) {
        (batch.plain ? plain_ : shapes_).Use();
        (batch.depthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace qs
