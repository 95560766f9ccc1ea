#pragma once

#include "engine/base/math.h"
#include "engine/render/gl.h"

namespace qs {

/// A framebuffer with colour and depth.
class RenderTarget {
public:
    /// Binds it, after making it that size. `samples` above 0 smooths edges.
    void Bind(glm::ivec2 size, int samples = 0);
    /// Copies its picture to the bottom left of another framebuffer, and binds that.
    void CopyTo(GLuint framebuffer) const;
    GLuint Name() const { return framebuffer_; }

private:
    gl::Framebuffer framebuffer_;
    gl::Renderbuffer color_, depth_;
    glm::ivec2 size_{0};
    int samples_ = 0;
};

}  // namespace qs
