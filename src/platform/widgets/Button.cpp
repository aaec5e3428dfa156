/*
 * A sprite that swaps its picture while pressed or dimmed and passes on the touches of presses
 * that began while it was enabled. held_ follows the press itself, pressed_ whether the finger is
 * on the button right now, and drawing looks only at pressed_ and dimmed_.
 */
#include "platform/widgets/Button.h"

#include "platform/scene/Stage.h"

namespace tovrane {
namespace {

constexpr const char* kTitleName = "title";

}  // namespace

Button::Button(std::string_view normal, std::string_view pressed, std::string_view dimmed) : Sprite(normal) {
    setPressedPicture(pressed);
    setDimmedPicture(dimmed);
    setTouchable(true);
}

void Button::setPressedPicture(std::string_view name) {
    pressedPicture_ = Stage::current().resources().picture(name);
}

void Button::setDimmedPicture(std::string_view name) {
    dimmedPicture_ = Stage::current().resources().picture(name);
    // Whether gray is needed depends on there being a dimmed picture, so it is decided anew.
    setDimmed(dimmed_);
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    setDimmed(!enabled);
}

void Button::setDimmed(bool dimmed) {
    dimmed_ = dimmed;
    setGray(dimmed && !dimmedPicture_);
}

Label& Button::title() {
    if (auto* existing = tryFind<Label>(kTitleName)) return *existing;
    auto& label = add<Label>();
    label.setName(kTitleName);
    label.setAlign(Align::Center);
    label.setPosition(size().center());
    label.setFollowedPoint(kAnchorCenter);
    return label;
}

std::optional<std::string> Button::shownText() const {
    const auto* label = tryFind<Label>(kTitleName);
    return label ? label->shownText() : std::nullopt;
}

std::shared_ptr<Node> Button::cloneSelf() const {
    auto copy = std::make_shared<Button>(*this);
    // The finger is on the original; a copy made during a press would otherwise stay drawn as
    // pressed.
    copy->held_ = copy->pressed_ = false;
    return copy;
}

void Button::draw(Renderer& renderer, const DrawState& state) const {
    const Picture& look = dimmed_ && dimmedPicture_     ? dimmedPicture_
                          : pressed_ && pressedPicture_ ? pressedPicture_
                                                        : picture();
    drawPart(renderer, state, look, box());
}

void Button::handleTouch(const Touch& touch) {
    // A press that begins on a disabled button is ignored to its end, even if the button is
    // enabled before the release.
    if (touch.phase == TouchPhase::Began) held_ = enabled_;
    if (!held_) return;
    // Disabled in the middle of a press: the handler still has to undo what the press began.
    const TouchPhase phase = enabled_ ? touch.phase : TouchPhase::Cancelled;
    // Both flags are settled before the handler runs, so on a release it already finds the button
    // up.
    held_ = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    pressed_ = held_ && box().contains(toLocal(touch.point));
    Sprite::handleTouch({phase, touch.point, *this});
}

}  // namespace tovrane
