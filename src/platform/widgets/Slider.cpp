/*
 * Turns a touch's place across the box into a whole percentage, shown by a bar and a knob that are
 * looked up by name. New values pass through setPercent, which clamps them and moves both parts;
 * handleTouch adds the call to the handler.
 */
#include "platform/widgets/Slider.h"

#include <cmath>

namespace tovrane {
namespace {

constexpr int kFull = 100;

}  // namespace

Slider::Slider(std::string_view track, std::string_view fill, std::string_view knob) {
    const auto addPart = [this](const std::shared_ptr<Sprite>& part, const char* name) {
        part->setName(name);
        part->setFollowedPoint(kAnchorCenter);
        return addChild(part).size();
    };
    const Size trackSize = addPart(std::make_shared<Sprite>(track), "track");
    addPart(std::make_shared<ProgressBar>(fill), "fill");
    const Size knobSize = addPart(std::make_shared<Sprite>(knob), "knob");
    setAnchor(kAnchorCenter);
    setTouchable(true);
    resizeBox({trackSize.width, std::max(trackSize.height, knobSize.height)});
    setPercent(0);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, kFull);
    find<ProgressBar>("fill").setPercent(percent_);
    find("knob").setX(size().width * percent_ / kFull);
}

void Slider::setSize(Size size) {
    const float growth = size.width - this->size().width;
    for (const char* name : {"track", "fill"}) {
        auto& part = find<Sprite>(name);
        part.setSliced();
        part.setSize({part.size().width + growth, part.size().height});
    }
    resizeBox(size);
    // The knob's place is a share of the box's width, so it is worked out again once the box has
    // its new one.
    setPercent(percent_);
}

std::shared_ptr<Node> Slider::cloneSelf() const {
    auto copy = std::make_shared<Slider>(*this);
    copy->onChange_ = nullptr;
    return copy;
}

void Slider::onEnter() {
    // At either end the knob sticks out of the box, and must be as easy to grab there.
    find("knob").onTouch([this](const Touch& touch) { handleTouch(touch); });
}

void Slider::handleTouch(const Touch& touch) {
    if (size().empty() || (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved)) return;
    const int before = percent_;
    // In a box 200 wide, x = 51 gives 25.5, rounded to 26; x = 230 gives 115, which setPercent
    // cuts to 100.
    setPercent(static_cast<int>(std::lround(toLocal(touch.point).x / size().width * kFull)));
    // The value is compared after clamping, so dragging on past an end does not call the handler
    // again.
    if (const auto handler = onChange_; handler && percent_ != before) handler(percent_);
}

}  // namespace tovrane
