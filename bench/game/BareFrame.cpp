/*
 * Builds a shader program and a texture of the given size in the constructor, and draw() then
 * spreads that texture over the whole viewport. The corner positions double as texture
 * coordinates, so a single attribute feeds the vertex shader. Both must run with the same GL
 * context current, as draw() uses the names that the constructor got from it.
 */
#include "game/BareFrame.h"

#include <cstdint>
#include <numeric>
#include <vector>

namespace tovrane {

namespace {

constexpr const char* kVertexSource = R"(
    attribute vec2 corner;
    varying vec2 uv;
    void main() { uv = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); })";

constexpr const char* kFragmentSource = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 uv;
    void main() { gl_FragColor = texture2D(picture, uv); })";

/// Beyond the attributes that the game's renderer uses, so that its set-up is left alone.
constexpr GLuint kCornerAttribute = 7;
// In strip order. The vertex shader maps 0 to -1 and 1 to 1, so these four reach the edges of clip
// space.
constexpr GLfloat kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};

void attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

}  // namespace

BareFrame::BareFrame(int width, int height) : program_(glCreateProgram()) {
    attach(program_, GL_VERTEX_SHADER, kVertexSource);
    attach(program_, GL_FRAGMENT_SHADER, kFragmentSource);
    // A binding takes effect at the next link, so this has to come before glLinkProgram().
    glBindAttribLocation(program_, kCornerAttribute, "corner");
    glLinkProgram(program_);

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    std::iota(pixels.begin(), pixels.end(), 0x80000000U);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The default filter reads mipmaps. With level 0 alone uploaded, the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // In GLES 2, a texture whose sides are not powers of two is complete only when clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void BareFrame::draw() const {
    // A scissor left on by the game would limit the clear and the quad to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // With a buffer bound, the address of kCorners would be taken for an offset into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(kCornerAttribute, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnableVertexAttribArray(kCornerAttribute);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableVertexAttribArray(kCornerAttribute);
    // Waits until the drawing is done, so that a clock around draw() measures more than the
    // queueing of commands.
    glFinish();
}

}  // namespace tovrane
