#pragma once

#include "platform/scene/Node.h"

namespace tovrane {

/// A box of one colour, anchored at its lower-left corner. The colour's alpha becomes the node's opacity;
/// a layer made translucent is a veil, and does not pass its opacity on to what stands on it.
class ColorLayer : public Node {
public:
    /// As large as the screen.
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

protected:
    std::shared_ptr<Node> cloneSelf() const override;
    void draw(Renderer& renderer, const DrawState& state) const override;
};

}  // namespace tovrane
