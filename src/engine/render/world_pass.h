#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/gl.h"

namespace qs {

/// Draws a `DrawList` into the bound framebuffer: solid meshes, the sky behind them, then everything translucent.
/// The sky ends at the horizon, so clear to the fog's colour first.
class WorldPass {
public:
    WorldPass();

    /// Lays out a list's indices and copies in the frame's buffers, on the processor alone. The list must stay as it
    /// is until it has been drawn.
    void Gather(const DrawList& list);
    /// Draws the list that was gathered last. Returns the number of draw calls. Leaves the depth test on, and depth
    /// writes, blending and face culling off.
    int Draw(const DrawList& list, const Environment& environment);

    /// A software rasteriser paints nothing until it is flushed. Flushed once the nearer half of the solid meshes has
    /// been sent, its threads paint those while this one shades the rest. A tiling graphics card would instead store
    /// and reload its tiles, so this is only for software.
    bool handsOverEarly = false;

private:
    /// A mesh's vertices in the graphics card's memory, read with the frame's indices and copies.
    struct Buffers {
        gl::VertexArray layout;
        gl::Buffer vertices;
        std::weak_ptr<const Mesh> source;  ///< Tells a live mesh from a later one at the same address.

        Buffers(const gl::Buffer& indices, const gl::Buffer& instances);
    };
    /// Where one draw's indices and copies lie in the frame's buffers.
    struct Span {
        std::size_t firstIndex = 0, indexCount = 0, firstInstance = 0, instanceCount = 0;
    };

    Span Stage(std::span<const std::uint32_t> indices, std::span<const Instance> instances);
    Buffers& BuffersOf(const Mesh& mesh);
    void DrawBatches(const DrawList& list, bool textured, bool handOver = false);
    void DrawOnce(const Buffers& buffers, const Geometry& geometry, const Span& span);
    void DrawInstances(const Buffers& buffers, const Span& span);
    void DrawSky(const View& view, const Environment& environment);

    gl::Program solid_, textured_, translucent_, sky_;
    /// Every draw's indices and copies, in one buffer each, sent once a frame.
    gl::Buffer frameIndices_, frameInstances_;
    std::vector<std::uint32_t> indices_;
    std::vector<Instance> instances_;
    std::vector<Span> batchSpans_;  ///< In the order of the list's batches.
    Span mergedSpan_, translucentSpan_;
    std::unordered_map<const Mesh*, Buffers> meshes_;
    Buffers mergedBuffers_, translucentBuffers_;
    gl::VertexArray noLayout_;
    int drawCalls_ = 0;
};

}  // namespace qs
