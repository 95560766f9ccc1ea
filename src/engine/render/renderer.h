#pragma once

#include <filesystem>
#include <memory>

namespace qs {

/// What one frame cost.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the running engine's world and canvases. It needs a `Window` for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws a frame into the window, whose size is given in pixels; what the canvas does not cover is letterbox.
    RenderStats Draw(int width, int height);
    /// Draws a frame, with smooth edges, into a PNG file. Throws when that cannot be written.
    RenderStats SaveScreenshot(const std::filesystem::path& file, int width, int height);

private:
    struct Passes;
    std::unique_ptr<Passes> passes_;
};

}  // namespace qs
