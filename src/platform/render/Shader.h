#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tovrane {

/// The GLSL ES 1.00 sources of a custom program, linked when it first draws.
///
///     attribute vec4 a_position;   already in screen space: gl_Position = u_projection * a_position
///     attribute vec2 a_texCoord;   0..1 across the picture file, v running downward
///     attribute vec4 a_color;      the node's colour and opacity, premultiplied
///     uniform mat4 u_projection;
///     uniform sampler2D u_texture; premultiplied alpha, and so must the output be
struct Shader {
    std::string name;
    std::string vertexSource;
    std::string fragmentSource;
};

/// A program with one node's values for its float uniforms.
struct ShaderState {
    std::shared_ptr<const Shader> shader;
    std::vector<std::pair<std::string, float>> uniforms;
};

}  // namespace tovrane
