#pragma once

#include <array>
#include <memory>
#include <unordered_map>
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

/// Gathers quads and draws each run of one material with one call.
class QuadBatch {
public:
    struct Material {
        const Texture* texture = nullptr;     ///< None for plain colour.
        const ShaderState* custom = nullptr;  ///< Must stay as it is until the next flush.
        bool gray = false;
        bool blended = true;
        bool operator==(const Material&) const = default;
    };

    void beginFrame(Size designSize);
    void add(const Material& material, const Quad& quad);
    /// Call before changing any GL state that the gathered quads depend on.
    void flush();
    /// While there is a threshold, pictures leave out their pixels whose alpha is not above it.
    void setAlphaThreshold(std::optional<float> threshold);
    int drawCalls() const { return drawCalls_; }

private:
    const std::shared_ptr<const Shader>& shaderOfMaterial() const;
    Program* programFor(const std::shared_ptr<const Shader>& shader);

    /// A shader that did not build is reported once and has no program.
    std::unordered_map<std::shared_ptr<const Shader>, std::unique_ptr<Program>> programs_;
    std::vector<Vertex> vertices_;
    Material material_;
    std::optional<float> alphaThreshold_;
    Size designSize_;
    int drawCalls_ = 0;
};

}  // namespace tovrane
