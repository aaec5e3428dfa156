/*
 * Keeps the picture in step with the state through setOn; a tap goes through it as well, then
 * tells the handler.
 */
#include "platform/widgets/Toggle.h"

namespace tovrane {

Toggle::Toggle(std::string_view onPicture, std::string_view offPicture, bool on)
    : onPicture_(onPicture), offPicture_(offPicture) {
    setTouchable(true);
    setOn(on);
}

void Toggle::setOn(bool on) {
    on_ = on;
    setPicture(on ? onPicture_ : offPicture_);
}

std::shared_ptr<Node> Toggle::cloneSelf() const {
    auto copy = std::make_shared<Toggle>(*this);
    copy->onChange_ = nullptr;
    return copy;
}

void Toggle::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended) {
        setOn(!on_);
        // Called through a copy, so that a handler may replace itself with onChange while it runs.
        if (const auto handler = onChange_) handler(on_);
    }
    Sprite::handleTouch(touch);
}

}  // namespace tovrane
