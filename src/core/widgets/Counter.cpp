/*
 * Fits a balance's text and its pill to each other. Both ways of drawing set up the label first
 * and then size the pill from the label's resulting width, so that order must stay. The pill's
 * first width and the label's room are read once, at construction, and every later width is worked
 * out from them.
 */
#include "core/widgets/Counter.h"

#include <algorithm>
#include <utility>

#include "base/Failure.h"
#include "core/utility.h"
#include "platform/scene/Label.h"

namespace tovrane {

namespace {

Node& pillOf(Label& label) {
    require(label.parent() != nullptr, "a counter's label needs its pill");
    return *label.parent();
}

/// The leftmost and rightmost screen x of a node and of all it holds.
std::pair<float, float> screenSpan(const Node& node) {
    const Rect box = node.worldBox();
    std::pair<float, float> span{box.x, box.right()};
    for (const auto& child : node.children()) {
        const auto [left, right] = screenSpan(*child);
        span = {std::min(span.first, left), std::max(span.second, right)};
    }
    return span;
}

}  // namespace

Counter::Counter(Label& label)
    : label_(label),
      pill_(pillOf(label)),
      width_(pill_.size().width),
      room_(static_cast<float>(label.maxWidth())),
      fullType_(label.fontSize()),
      smallestType_(label.minFontSize()) {
    require(room_ > 0, "a counter's label needs a room to shrink into");
}

// Puts back the full type and the room, which `drawIn` may have replaced.
void Counter::show(double amount) const {
    label_.setText(utility::totalNum(amount));
    label_.setFontSize(fullType_);
    label_.setMaxWidth(room_);
    fitPill();
}

void Counter::drawIn(double typeSize) const {
    // Lifts the room's limit, so that the label keeps `typeSize` instead of shrinking.
    label_.setMaxWidth(0);
    label_.setFontSize(typeSize);
    fitPill();
}

// Changes nothing on screen. A text 90 wide shown at 18 would be 120 wide at 24; with a room of
// 100 and a pill of 150, that makes the pill 170.
float Counter::widthIn(double typeSize) const {
    // A text's width grows in proportion to its type.
    const double textWidth = label_.size().width * typeSize / label_.shownFontSize();
    return pillWidthFor(static_cast<float>(textWidth));
}

Counter::Overhang Counter::overhang() const {
    const Rect pill = pill_.worldBox();
    const auto [left, right] = screenSpan(pill_);
    // Screen distances are divided by this to give lengths in the pill's own units.
    const float scale = pill.width / pill_.size().width;
    return {(pill.x - left) / scale, (right - pill.right()) / scale};
}

void Counter::fitPill() const {
    pill_.setSize({pillWidthFor(label_.size().width), pill_.size().height});
}

// Never narrower than the layout's pill: a text that fits its room adds nothing.
float Counter::pillWidthFor(float textWidth) const {
    return width_ + std::max(0.0F, textWidth - room_);
}

}  // namespace tovrane
