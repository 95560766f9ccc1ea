#pragma once

#include "engine/render/gl.h"
#include "engine/ui/ui_mesh.h"

namespace qs {

/// Draws all canvases into the current viewport. It needs a GL context for as long as it lives.
class UiRenderer {
public:
    UiRenderer();

    /// Works out this frame's triangles, on the processor alone. Without `hasCamera` there are no world canvases. New
    /// letters and pictures are drawn on other threads meanwhile, until the atlas is first needed.
    void Prepare(const UiView& view, bool hasCamera);
    /// Whether something opaque fills the screen, so that the world need not be drawn.
    bool CoversScreen() const { return coversScreen_; }
    /// The previews on the screen canvases. Draw each into a framebuffer, and call `TakePreview` while that is bound.
    const std::vector<PreviewSlot>& Previews() const { return screen_.previews; }
    void TakePreview(const PreviewSlot& slot);
    /// After the world's models, against their depth.
    void DrawWorld() { Draw(world_); }
    void DrawScreen() { Draw(screen_); }

    int DrawCalls() const { return Count(world_.batches) + Count(screen_.batches); }
    int Triangles() const { return (Count(world_.indices) + Count(screen_.indices)) / 3; }

private:
    void BuildMeshes(const UiView& view, bool hasCamera);
    /// Puts the new letters and pictures into the texture, once they are drawn.
    void UpdateTexture();
    void Draw(const UiMesh& mesh);

    gl::Program shapes_;
    gl::Program plain_;
    gl::Texture texture_;
    gl::VertexArray layout_;
    gl::Buffer vertices_;
    gl::Buffer indices_;

    Atlas atlas_;
    UiMesh world_;
    UiMesh screen_;
    bool coversScreen_ = false;
};

}  // namespace qs
