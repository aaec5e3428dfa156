/*
 * Records a frame as a list of steps and replays it through GL in submit. add appends vertices
 * while the material stays the same, and flush closes them into a run with the material and
 * threshold in force. State changes take their place between runs, so drawing order is kept. Call
 * beginFrame first, then gather, then submit; textures and custom shader states must live until
 * then, as runs hold bare pointers to them.
 */
#include "platform/render/QuadBatch.h"

#include <GLES2/gl2.h>

#include "base/Failure.h"

namespace tovrane {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// Half precision cannot address the pixels of an atlas page.
constexpr const char* kFragmentInputs = R"(
precision highp float;
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_texCoord;
varying vec4 v_color;
)";

std::shared_ptr<const Shader> builtIn(const char* name, const std::string& body) {
    return std::make_shared<const Shader>(
        Shader{name, kVertexSource, kFragmentInputs + ("void main() {" + body + "}")});
}

struct BuiltInShaders {
    std::shared_ptr<const Shader> plain = builtIn("plain", "gl_FragColor = v_color;");
    std::shared_ptr<const Shader> picture =
        builtIn("picture", "gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;");
    // Colours are premultiplied and stay so, since the weights add up to 1 and alpha is left
    // alone.
    std::shared_ptr<const Shader> gray = builtIn("gray", R"(
        vec4 color = texture2D(u_texture, v_texCoord) * v_color;
        gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);)");
    std::shared_ptr<const Shader> mask = builtIn("mask", R"(
        if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard;
        gl_FragColor = v_color;)");
};

}  // namespace

void QuadBatch::beginFrame(Size designSize) {
    designSize_ = designSize;
    drawCalls_ = 0;
    steps_.clear();
    vertices_.clear();
    runStart_ = 0;
    // The source factor is one because the colours already contain their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // With no buffer bound, GL takes the attribute pointers in draw as addresses in our own
    // memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    for (const auto attribute : {Program::kPosition, Program::kTexCoord, Program::kColor})
        glEnableVertexAttribArray(attribute);
}

void QuadBatch::add(const Material& material, const Quad& quad) {
    if (material != material_) {
        // Must come before the new material is stored, as flush labels the gathered quads with
        // material_.
        flush();
        material_ = material;
    }
    // Two triangles share the diagonal from lower left to upper right, so each quad takes six
    // vertices.
    vertices_.insert(vertices_.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
}

void QuadBatch::setAlphaThreshold(std::optional<float> threshold) {
    // Quads gathered earlier keep the old threshold.
    flush();
    alphaThreshold_ = threshold;
}

void QuadBatch::flush() {
    // Without new vertices there is no run, so repeated calls add no empty steps.
    if (vertices_.size() == runStart_) return;
    steps_.emplace_back(Run{material_, alphaThreshold_, runStart_, vertices_.size() - runStart_});
    runStart_ = vertices_.size();
}

void QuadBatch::changeState(std::function<void()> change) {
    flush();
    steps_.emplace_back(std::move(change));
}

void QuadBatch::submit() {
    flush();
    for (const Step& step : steps_) {
        if (const auto* run = std::get_if<Run>(&step)) {
            draw(*run);
        } else {
            std::get<std::function<void()>>(step)();
        }
    }
    steps_.clear();
    vertices_.clear();
    runStart_ = 0;
}

void QuadBatch::draw(const Run& run) {
    const Material& material = run.material;
    Program* program = programFor(shaderOf(material, run.alphaThreshold.has_value()));
    if (!program) return;
    program->use(designSize_.width, designSize_.height);
    if (run.alphaThreshold) program->setUniform("u_threshold", *run.alphaThreshold);
    // Custom uniforms are read at this point, not when the quads were added.
    if (material.custom)
        for (const auto& [name, value] : material.custom->uniforms) program->setUniform(name.c_str(), value);
    if (material.texture) material.texture->bind();
    (material.blended ? glEnable : glDisable)(GL_BLEND);

    // The pointers start at the run's first vertex, so glDrawArrays counts from 0. They stay valid
    // because vertices_ does not grow during submit.
    const Vertex& first = vertices_[run.first];
    glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(run.count));
    ++drawCalls_;
}

// The order of the tests matters: an untextured quad stays plain even under a threshold, and
// masking overrides both custom and gray.
const std::shared_ptr<const Shader>& QuadBatch::shaderOf(const Material& material, bool masking) {
    static const BuiltInShaders shaders;
    if (!material.texture) return shaders.plain;
    if (masking) return shaders.mask;
    if (material.custom) return material.custom->shader;
    return material.gray ? shaders.gray : shaders.picture;
}

Program* QuadBatch::programFor(const std::shared_ptr<const Shader>& shader) {
    // The empty entry goes in before the build, so a shader that fails leaves a null program
    // behind and is not built again. The key shares ownership, which keeps another shader from
    // reusing the address.
    const auto [entry, isNew] = programs_.try_emplace(shader);
    std::unique_ptr<Program>& program = entry->second;
    if (isNew) guarded([&] { program = std::make_unique<Program>(*shader); });
    return program.get();
}

}  // namespace tovrane
