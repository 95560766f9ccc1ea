#pragma once

#include "engine/render/gl.h"

namespace qs::bench {

/// The yardstick for a frame: one instanced call that spreads small triangles over the window, with the plainest
/// shaders there are.
class BareDraw {
public:
    /// Draws at most that many triangles, in whole spheres.
    explicit BareDraw(int triangles);

    void Draw(int width, int height) const;

private:
    gl::Program program_;
    gl::VertexArray layout_;
    gl::Buffer vertices_, indices_, places_;
    int indexCount_ = 0;
    int sphereCount_ = 0;
};

}  // namespace qs::bench
