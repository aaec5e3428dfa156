#pragma once

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/render/Program.h"
#include "platform/render/Texture.h"

namespace tovrane {

struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color color;  ///< Premultiplied.
};

/// Lower left, lower right, upper right, upper left.
using Quad = std::array<Vertex, 4>;

/// Gathers quads, one call for each run of one material, and hands the whole frame to GL at its end. A software
/// renderer that is asked to write a texture which queued draws use first waits for them, so the pictures and glyphs
/// that a frame brings to the graphics device must all be there before its first draw.
class QuadBatch {
public:
    struct Material {
        const Texture* texture = nullptr;     ///< None for plain colour.
        const ShaderState* custom = nullptr;  ///< Must stay as it is until the frame is submitted.
        bool gray = false;
        bool blended = true;
        bool operator==(const Material&) const = default;
    };

    void beginFrame(Size designSize);
    void add(const Material& material, const Quad& quad);
    /// Ends the run of quads gathered so far.
    void flush();
    /// Changes GL state between the runs: `change` is called in its turn when the frame is submitted.
    void changeState(std::function<void()> change);
    /// While there is a threshold, pictures leave out their pixels whose alpha is not above it.
    void setAlphaThreshold(std::optional<float> threshold);
    /// Draws the frame.
    void submit();
    int drawCalls() const { return drawCalls_; }

private:
    struct Run {
        Material material;
        std::optional<float> alphaThreshold;
        std::size_t first;
        std::size_t count;
    };
    /// A run, or a change of state between runs.
    using Step = std::variant<Run, std::function<void()>>;

    void draw(const Run& run);
    static const std::shared_ptr<const Shader>& shaderOf(const Material& material, bool masking);
    Program* programFor(const std::shared_ptr<const Shader>& shader);

    /// A shader that did not build is reported once and has no program.
    std::unordered_map<std::shared_ptr<const Shader>, std::unique_ptr<Program>> programs_;
    std::vector<Vertex> vertices_;  ///< Of the whole frame.
    std::vector<Step> steps_;
    std::size_t runStart_ = 0;
    Material material_;
    std::optional<float> alphaThreshold_;
    Size designSize_;
    int drawCalls_ = 0;
};

}  // namespace tovrane
