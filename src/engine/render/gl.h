#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

/// Owning wrappers round OpenGL ES objects. They must be made and destroyed while the window's context exists.
namespace qs::gl {

/// Owns one object of the kind that `Create` and `Delete` manage; converts to its name.
template <auto Create, auto Delete>
class Handle {
public:
    Handle() { Create(1, &name_); }
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Handle() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A linked pair of shaders.
class Program {
public:
    /// The sources begin after the version and precision lines; `defines` goes before both. Throws if they do not
    /// compile.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void Use() const { glUseProgram(name_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

/// Binds `buffer` to `target` and replaces its contents with the elements of a contiguous range.
void Upload(GLenum target, const Buffer& buffer, const auto& elements, GLenum usage = GL_STREAM_DRAW) {
    const std::span view{elements};
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(view.size_bytes()), view.data(), usage);
}

/// Points a shader input at the bound array buffer. Integer types are read as fractions; `divisor` 1 steps once an
/// instance.
void Attribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset,
               GLuint divisor = 0);

}  // namespace qs::gl
