/*
 * Builds a GL program from a vertex and a fragment source and sets its uniforms. The constructor
 * compiles both stages, fixes the attribute locations and links; only a failed link raises an
 * error, which then carries the logs of all three steps. A program must be made current with use
 * before setUniform, since GL sets uniforms on the current program.
 */
#include "platform/render/Program.h"

#include <array>

#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

#include "base/Failure.h"

namespace tovrane {
namespace {

constexpr GLsizei kMaxLogLength = 1024;

/// Gives the compiler's complaints, if any.
std::string attachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    std::array<char, kMaxLogLength> log{};
    glGetShaderInfoLog(stage, kMaxLogLength, nullptr, log.data());
    glAttachShader(program, stage);
    glDeleteShader(stage);  // Takes effect with the program's deletion.
    return log.data();
}

}  // namespace

Program::Program(const Shader& shader) : id_(glCreateProgram()) {
    std::string complaints = attachStage(id_, GL_VERTEX_SHADER, shader.vertexSource);
    complaints += attachStage(id_, GL_FRAGMENT_SHADER, shader.fragmentSource);
    // Locations take effect at linking, so they must be bound before it. All programs thus share
    // one vertex layout.
    glBindAttribLocation(id_, kPosition, "a_position");
    glBindAttribLocation(id_, kTexCoord, "a_texCoord");
    glBindAttribLocation(id_, kColor, "a_color");
    glLinkProgram(id_);

    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, kMaxLogLength> log{};
    glGetProgramInfoLog(id_, kMaxLogLength, nullptr, log.data());
    // A throwing constructor skips the destructor, so the program is deleted here.
    glDeleteProgram(id_);
    throw Failure(fmt::format("The shader {} does not build: {}{}", shader.name, complaints, log.data()));
}

Program::~Program() {
    glDeleteProgram(id_);
}

void Program::use(float designWidth, float designHeight) {
    glUseProgram(id_);
    // GL keeps uniforms with each program, so the projection is sent again only when the size
    // changes.
    if (projectedSize_ == std::pair{designWidth, designHeight}) return;
    projectedSize_ = {designWidth, designHeight};
    const glm::mat4 projection = glm::ortho(0.0F, designWidth, 0.0F, designHeight);
    glUniformMatrix4fv(glGetUniformLocation(id_, "u_projection"), 1, GL_FALSE, &projection[0][0]);
}

void Program::setUniform(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(id_, name), value);
}

}  // namespace tovrane
