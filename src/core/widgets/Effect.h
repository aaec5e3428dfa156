#pragma once

#include <string_view>

#include "platform/scene/Node.h"

namespace tovrane {

class Sprite;

/// A shader program driven by one uniform, "time".
struct EffectDescriptor {
    std::string_view description;
    std::string_view vertexPath;
    std::string_view fragmentPath;
    /// Added to "time" every frame.
    double timeStep = 0;
};

/// A slanted band of light that sweeps across a picture again and again.
inline constexpr EffectDescriptor FluxayEffect_1{"流光特效", "shaders/default.vsh", "shaders/fluxay.fsh", 0.03};

/// Applies a descriptor's program to sprites. It draws nothing itself.
class Effect : public Node {
public:
    explicit Effect(const EffectDescriptor& effect) : effect_(effect) {}

    /// The program is built once for each `shaderName`.
    void setNodeShader(Sprite& node, std::string_view shaderName) const;

private:
    EffectDescriptor effect_;
};

}  // namespace tovrane
