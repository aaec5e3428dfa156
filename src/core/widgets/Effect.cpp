#include "core/widgets/Effect.h"

#include "platform/scene/Resources.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Stage.h"

namespace tovrane {

void Effect::setNodeShader(Sprite& node, std::string_view shaderName) const {
    // Far beyond this a shader's floats could no longer tell one step from the next.
    constexpr double kWrapAt = 1e6;

    Resources& resources = Stage::current().resources();
    node.setShader(resources.shader(shaderName, resources.text(effect_.vertexPath).value_or(""),
                                    resources.text(effect_.fragmentPath).value_or("")));
    node.setUniform("time", 0);
    node.everyFrame([&node, step = effect_.timeStep, time = 0.0](double) mutable {
        time = time + step > kWrapAt ? 0 : time + step;
        node.setUniform("time", time);
    });
}

}  // namespace tovrane
