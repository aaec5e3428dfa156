/*
 * Draws the share of a picture given by a percentage, measured from the edge where filling begins.
 */
#include "platform/scene/ProgressBar.h"

namespace tovrane {

void ProgressBar::setPercent(double percent) {
    // NaN fails the comparison and becomes 0.
    percent_ = percent > 0 ? std::min(percent, 100.0) : 0;
}

std::shared_ptr<Node> ProgressBar::cloneSelf() const {
    return std::make_shared<ProgressBar>(*this);
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state) const {
    Rect part = box();
    const bool horizontal = direction_ == FillDirection::Right || direction_ == FillDirection::Left;
    (horizontal ? part.width : part.height) *= static_cast<float>(percent_ / 100);
    // At 25 percent of a width of 200, the part is 50 wide and starts at x 150.
    if (direction_ == FillDirection::Left) part.x = size().width - part.width;
    if (direction_ == FillDirection::Down) part.y = size().height - part.height;
    drawPart(renderer, state, picture(), part);
}

}  // namespace tovrane
