#pragma once

#include "platform/render/Shader.h"

namespace tovrane {

/// A linked shader program of the current GL context.
class Program {
public:
    enum Attribute : unsigned { kPosition, kTexCoord, kColor };

    /// Fails with the compiler's message.
    explicit Program(const Shader& shader);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Makes it current, drawing a screen of that size over the viewport.
    void use(float designWidth, float designHeight);
    /// For the current program. A name that the shader does not use is ignored.
    void setUniform(const char* name, float value) const;

private:
    unsigned id_;
    std::pair<float, float> projectedSize_;
};

}  // namespace tovrane
