/*
 * Builds shader programs, turning a refusal by the driver into an exception, and describes vertex
 * inputs to OpenGL ES. Compiling is not checked shader by shader: one that failed makes the link
 * fail, and only then are the logs gathered.
 */
#include "engine/render/gl.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace qs::gl {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // The version must stand on the first line, so the defines can only follow it.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // Takes effect when the program goes.
}

/// The compiler's and the linker's complaints, on one line.
std::string FailureLog(GLuint program) {
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    // Each log is cut to 1023 characters and a terminator.
    std::array<char, 1024> text{};
    std::string log;
    for (GLuint shader : shaders) {
        glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
        log += text.data();
    }
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    log += text.data();
    std::ranges::replace(log, '\n', ' ');
    return log;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : name_(glCreateProgram()) {
    AttachShader(name_, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(name_, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;
    const std::string log = FailureLog(name_);
    // A constructor that throws gets no destructor call, so the program is deleted here, after its
    // log has been read.
    glDeleteProgram(name_);
    throw std::runtime_error("the graphics driver refused a shader: " + log);
}

void Attribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    // Any type but float is normalised: an unsigned byte of 255 and a signed one of 127 both read
    // as 1. The offset in bytes travels as a pointer.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

}  // namespace qs::gl
