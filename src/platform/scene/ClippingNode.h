#pragma once

#include "platform/scene/Node.h"

namespace tovrane {

/// Shows its children only where its stencil's alpha is above a threshold.
class ClippingNode : public Node {
public:
    /// The stencil is placed like a child, but is itself neither shown nor in the scene.
    explicit ClippingNode(std::shared_ptr<Node> stencil, double alphaThreshold = 0);

    Node& stencil() const { return *stencil_; }

protected:
    std::shared_ptr<Node> cloneSelf() const override;
    void beginDrawing(Renderer& renderer, const DrawState& state) const override;
    void endDrawing(Renderer& renderer, const DrawState& state) const override;

private:
    std::shared_ptr<Node> stencil_;
    float alphaThreshold_;
};

}  // namespace tovrane
