/*
 * Holds an offscreen picture whose storage is remade only when the size or sample count changes.
 */
#include "engine/render/render_target.h"

namespace qs {

void RenderTarget::Bind(glm::ivec2 size, int samples) {
    // Bound before the early return, as callers draw into it next, and before attaching, which
    // acts on the bound framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (size == size_ && samples == samples_) return;
    size_ = size;
    samples_ = samples;
    const auto attach = [&](const gl::Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Both rectangles are equal because a multisampled source cannot be scaled. Depth is not
    // copied.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace qs
