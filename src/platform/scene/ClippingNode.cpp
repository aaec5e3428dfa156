/*
 * Brackets the drawing of a node with a mask, made by painting the stencil once before and once
 * after. Both paintings use the node's transform, so the second undoes the first.
 */
#include "platform/scene/ClippingNode.h"

#include "base/Failure.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ScenePainter.h"

namespace tovrane {

ClippingNode::ClippingNode(std::shared_ptr<Node> stencil, double alphaThreshold)
    : stencil_(std::move(stencil)), alphaThreshold_(static_cast<float>(alphaThreshold)) {
    require(stencil_ != nullptr, "A clipping node needs a stencil");
}

std::shared_ptr<Node> ClippingNode::cloneSelf() const {
    auto copy = std::make_shared<ClippingNode>(*this);
    // The copied node still shares its stencil with the original, so a change to one would show in
    // both.
    copy->stencil_ = stencil_->clone();
    return copy;
}

void ClippingNode::beginDrawing(Renderer& renderer, const DrawState& state) const {
    renderer.pushMask([&] { ScenePainter(renderer).paint(*stencil_, {state.transform}); }, alphaThreshold_);
}

void ClippingNode::endDrawing(Renderer& renderer, const DrawState& state) const {
    renderer.popMask([&] { ScenePainter(renderer).paint(*stencil_, {state.transform}); }, alphaThreshold_);
}

}  // namespace tovrane
