#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/gl.h"

namespace qs {

/// Draws a `DrawList` into the bound framebuffer: solid meshes, the sky behind them, then everything translucent.
/// The sky ends at the horizon, so clear to the fog's colour first.
class WorldPass {
public:
    WorldPass();

    /// Returns the number of draw calls. Leaves the depth test on, and depth writes, blending and face culling off.
    int Draw(const DrawList& list, const Environment& environment);

    /// A software rasteriser paints nothing until it is flushed. Flushed once the nearer half of the solid meshes has
    /// been sent, its threads paint those while this one shades the rest. A tiling graphics card would instead store
    /// and reload its tiles, so this is only for software.
    bool handsOverEarly = false;

private:
    /// Geometry in the graphics card's memory.
    struct Buffers {
        gl::VertexArray layout;
        gl::Buffer vertices, indices, instances;
        std::weak_ptr<const Mesh> source;  ///< Tells a live mesh from a later one at the same address.

        Buffers();
    };

    void DrawBatches(const DrawList& list, bool textured, bool handOver = false);
    void DrawOnce(const Buffers& buffers, const Geometry& geometry);
    void DrawInstances(const Buffers& buffers, std::span<const std::uint32_t> indices,
                       std::span<const Instance> instances);
    void DrawSky(const View& view, const Environment& environment);

    gl::Program solid_, textured_, translucent_, sky_;
    std::unordered_map<const Mesh*, Buffers> meshes_;
    Buffers mergedBuffers_, translucentBuffers_;
    gl::VertexArray noLayout_;
    int drawCalls_ = 0;
};

}  // namespace qs
