/*
 * Keeps a laid-out form of a string and draws it in the node's box. Setters that change the text's
 * measurements go through layOut, which rebuilds the layout, applies the width limit and resizes
 * the box. At draw time textCorner places the stored layout in that box, so vertical alignment and
 * the outline need no new layout.
 */
#include "platform/scene/Label.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/scene/Stage.h"

namespace tovrane {

Label::Label(std::string text, double fontSize, std::string_view font)
    : text_(std::move(text)), font_(Stage::current().resources().font(font)) {
    setAnchor(kAnchorCenter);
    // Also runs the first layout, so the font must be in place by now.
    setFontSize(fontSize);
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setFont(std::string_view path) {
    font_ = Stage::current().resources().font(path);
    layOut();
}

void Label::setFontSize(double size) {
    style_.fontSize = static_cast<float>(size);
    layOut();
}

void Label::setLineHeight(double factor) {
    style_.lineHeight = static_cast<float>(factor);
    layOut();
}

void Label::setOutline(Color color, double width) {
    outlineColor_ = color;
    outlineWidth_ = static_cast<float>(width);
}

void Label::setAlign(Align align) {
    style_.align = align;
    layOut();
}

void Label::setSize(Size size) {
    fixedSize_ = size;
    style_.wrapWidth = size.width;
    layOut();
}

void Label::setMaxWidth(double width) {
    maxWidth_ = static_cast<float>(width);
    layOut();
}

void Label::setMinFontSize(double size) {
    minFontSize_ = static_cast<float>(size);
    layOut();
}

void Label::layOut() {
    shownFontSize_ = style_.fontSize;
    if (font_) layout_ = layOutText(text_, *font_, style_);
    if (maxWidth_ > 0 && layout_.size.width > maxWidth_) {
        TextLayout::Style smaller = style_;
        // Scales in proportion to the excess: size 24, width 200 and limit 100 give 12, or 16 if
        // that is the minimum. The inner min keeps a minimum above the chosen size from enlarging
        // the text.
        smaller.fontSize =
            std::max(std::min(minFontSize_, style_.fontSize), smaller.fontSize * maxWidth_ / layout_.size.width);
        shownFontSize_ = smaller.fontSize;
        layout_ = layOutText(text_, *font_, smaller);
    }
    // Each side is decided alone: a fixed size of {200, 0} keeps the width at 200 and takes the
    // height from the text.
    resizeBox({fixedSize_.width > 0 ? fixedSize_.width : layout_.size.width,
               fixedSize_.height > 0 ? fixedSize_.height : layout_.size.height});
}

// The upper-left corner of the text, with y growing upwards. For a box 100 high and text 40 high,
// y is 100 at the top, 70 centred and 40 at the bottom.
Vec2 Label::textCorner() const {
    const float shareAbove = verticalAlign_ == VerticalAlign::Top      ? 0
                             : verticalAlign_ == VerticalAlign::Center ? 0.5F
                                                                       : 1;
    return {(size().width - layout_.size.width) * shareBefore(style_.align),
            size().height - (size().height - layout_.size.height) * shareAbove};
}

std::shared_ptr<Node> Label::cloneSelf() const {
    return std::make_shared<Label>(*this);
}

void Label::draw(Renderer& renderer, const DrawState& state) const {
    // Snapped as a whole first, so that the letters of a moving text keep their distances.
    const Transform transform = renderer.snapped(state.transform * Transform::translation(textCorner()));
    // The outline goes first so that the letters lie over it.
    if (outlineWidth_ > 0)
        renderer.drawText(layout_, transform,
                          {.paint = {outlineColor_, state.opacity, state.gray}, .outline = outlineWidth_});
    renderer.drawText(layout_, transform, {{color(), state.opacity, state.gray}, gradient_.top, gradient_.bottom});
}

}  // namespace tovrane
