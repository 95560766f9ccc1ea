#pragma once

#include <filesystem>
#include <memory>

namespace qs {

/// What one frame cost.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Spent waiting, before it was sent, for the frame before it to be shown.
    double waitedMs = 0;
};

/// Draws the running engine's world and canvases. It needs a `Window` for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Lays out a frame on the processor alone, from the scene as it is: what the world and the canvases will draw
    /// into a window of this size in pixels. The scene must not change until the frame has been sent.
    void Prepare(int width, int height);
    /// Sends the frame that was laid out last to the driver, which paints it while the processor goes on, until the
    /// window presents it. What the canvas does not cover is letterbox.
    RenderStats Send();
    /// Prepares and sends a frame.
    /// For tests; the window prepares and sends a frame in two steps.
    RenderStats Draw(int width, int height);
    /// Draws a frame, with smooth edges, into a PNG file. Throws when that cannot be written.
    RenderStats SaveScreenshot(const std::filesystem::path& file, int width, int height);

private:
    struct Passes;
    std::unique_ptr<Passes> passes_;
};

}  // namespace qs
