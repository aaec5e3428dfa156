/*
 * Draws a node's box as a plain fill, in the node's own colour and opacity.
 */
#include "platform/scene/ColorLayer.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Stage.h"

namespace tovrane {

ColorLayer::ColorLayer(Color color) : ColorLayer(color, screenSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
    resizeBox(size);
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    // Only a layer that is opaque when made passes its opacity on; a later setOpacity does not
    // revisit this choice here.
    setCascadesOpacity(color.a == kOpaque);
}

std::shared_ptr<Node> ColorLayer::cloneSelf() const {
    return std::make_shared<ColorLayer>(*this);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) const {
    renderer.fill(box(), state.transform, {color(), state.opacity, state.gray});
}

}  // namespace tovrane
