/*
 * Lays its children out in rows along an axis and scrolls them by finger, glide or wheel. Setters
 * and scrolling store their value and request an arrangement; arrange() then places the items and
 * caps the offset at the end of the content. Code that needs the capped offset or current
 * positions must first call arrangeIfNeeded(). A touch starts a task run each frame, which
 * measures the finger's speed while it is down and moves the list on after it lifts.
 */
#include "platform/widgets/ListView.h"

#include <cmath>
#include <span>

#include "base/Failure.h"
#include "platform/scene/Stage.h"

namespace tovrane {
namespace {

/// A finger that moves less than this is still tapping.
constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 90;
/// A glide loses speed at this rate a second, and stops below `kRestSpeed`.
constexpr float kFriction = 3;
constexpr float kRestSpeed = 20;
/// How many seconds of a drag count toward the speed it is let go at.
constexpr float kSpeedMemory = 0.05F;
/// Badges and glows reach a little out of their cells.
constexpr float kOverhang = 24;

/// From an item's position to the centre of its box. Its scale is left out: a pressed item keeps its place.
Vec2 toCenter(const Node& item) {
    // For a 100 x 40 item anchored at its lower left corner this is (50, 20); for a centred anchor
    // it is zero.
    return item.size().center() - item.size().at(item.anchor());
}

}  // namespace

ListView::ListView(Size size, Axis axis) : axis_(axis) {
    resizeBox(size);
    setClipsChildren(true);
    setTouchable(true);
}

void ListView::setAxis(Axis axis) {
    axis_ = axis;
    requestArrange();
}

void ListView::setSpacing(double spacing) {
    spacing_ = static_cast<float>(spacing);
    requestArrange();
}

void ListView::setPadding(double padding) {
    padding_ = static_cast<float>(padding);
    requestArrange();
}

void ListView::setCellSize(Size size) {
    cellSize_ = size;
    requestArrange();
}

void ListView::setCentersItems(bool centers) {
    centersItems_ = centers;
    requestArrange();
}

void ListView::setColumns(int columns) {
    // placeItems() takes this many items at a time and reads the first of them, so a row must not
    // be empty.
    require(columns > 0, "A list needs at least one column");
    columns_ = columns;
    requestArrange();
}

float ListView::scrollOffset() {
    arrangeIfNeeded();
    return offset_;
}

void ListView::scrollTo(double offset) {
    // Ends a glide in progress. glide() itself moves by moveTo(), which leaves the speed alone.
    velocity_ = 0;
    moveTo(static_cast<float>(offset));
}

void ListView::scrollIntoView(const Node& descendant) {
    arrangeIfNeeded();
    // A direct child is measured by its cell; anything deeper by its world box, brought into the
    // list's own coordinates.
    const Rect part =
        descendant.parent() == this ? cellRect(descendant) : worldTransform().inverse().bounds(descendant.worldBox());
    const float start = axis_ == Axis::Vertical ? size().height - part.top() : part.x;
    const float overrun = start + along(part.size()) - along(size());
    // In a list 300 long, a part of 50 that starts at 280 overruns by 30, so the list scrolls on
    // by 30. One that starts at -20 scrolls it back by 20. A part longer than the list is shown
    // from its start.
    scrollTo(offset_ + std::min(start, std::max(overrun, 0.0F)));
}

std::shared_ptr<Node> ListView::cloneSelf() const {
    auto copy = std::make_shared<ListView>(*this);
    // The frame task captures the original's `this`, and the finger is on the original, so the
    // copy must start with neither.
    copy->drag_.reset();
    copy->motion_ = {};
    return copy;
}

Size ListView::cellOf(const Node& item) const {
    return cellSize_.value_or(item.size());
}

Rect ListView::cellRect(const Node& item) const {
    const Size cell = cellOf(item);
    return {item.position() + toCenter(item) - cell.center(), cell};
}

bool ListView::presents(const Node& child) const {
    return !cellRect(child).grown(kOverhang).intersection(box()).empty();
}

/// Gives the length of all rows.
float ListView::placeItems() {
    const auto columns = static_cast<std::size_t>(columns_);
    float distance = padding_;
    for (std::span rest(children()); !rest.empty();) {
        const auto row = rest.first(std::min(columns, rest.size()));
        rest = rest.subspan(row.size());
        // The first item's cell stands for its whole row, in both spacing and length.
        const Size cell = cellOf(*row.front());
        const float pitch = across(cell) + spacing_;
        const float depth = distance + along(cell) / 2 - offset_;
        const std::size_t places = centersItems_ ? row.size() : columns;
        // Centres the reserved places across the list. At width 300, pitch 100 and three columns,
        // the centres are 50, 150 and 250. A last row with one item sits at 150 when items are
        // centred, else at 50 under the first column.
        float side = (across(size()) - pitch * static_cast<float>(places - 1)) / 2;
        for (const auto& item : row) {
            // The y axis points up, so distances from the top are taken from the height.
            const Vec2 center =
                axis_ == Axis::Vertical ? Vec2{side, size().height - depth} : Vec2{depth, size().height - side};
            item->setPosition(center - toCenter(*item));
            side += pitch;
        }
        distance += along(cell) + (rest.empty() ? 0 : spacing_);
    }
    const float length = distance + padding_;
    // Content shorter than the list is moved to its middle. The length returned stays the same, so
    // this adds nothing to scroll.
    if (centersItems_ && length < along(size())) {
        const float slack = (along(size()) - length) / 2;
        for (const auto& item : children()) item->moveBy(axis_ == Axis::Vertical ? Vec2{0, -slack} : Vec2{slack, 0});
    }
    return length;
}

void ListView::arrange() {
    maxOffset_ = std::max(0.0F, placeItems() - along(size()));
    // The length does not depend on the offset, so a second pass is needed only when the offset
    // lies past the end: with 500 of content in a list of 300, 260 becomes 200.
    if (offset_ <= maxOffset_) return;
    offset_ = maxOffset_;
    placeItems();
}

void ListView::moveTo(float offset) {
    // The upper limit depends on the length of the content, so it is left to arrange().
    offset_ = std::max(0.0F, offset);
    requestArrange();
}

void ListView::handleTouch(const Touch& touch) {
    const Vec2 local = toLocal(touch.point);
    // Grows as the finger moves up, or left in a horizontal list, so a step can be added to the
    // offset as it is.
    const float place = axis_ == Axis::Vertical ? local.y : -local.x;
    if (touch.phase == TouchPhase::Began) {
        drag_ = Drag{place, place};
        velocity_ = 0;
        // A touch during a glide takes over the running task; a second one would move the list
        // twice a frame.
        if (!motion_.active()) motion_ = everyFrame([this](double seconds) { glide(seconds); });
    } else if (touch.phase == TouchPhase::Moved) {
        if (drag_) dragTo(place);
    } else {
        drag_.reset();
    }
    Node::handleTouch(touch);
}

void ListView::dragTo(float place) {
    arrangeIfNeeded();
    // `last` is not updated below the threshold, so the first real step covers the whole way: from
    // 100 to 113 the list moves 13. Content that fits does not drag at all.
    if (!drag_->scrolling && (maxOffset_ <= 0 || std::abs(place - drag_->start) < kDragThreshold)) return;
    const float step = place - std::exchange(drag_->last, place);
    drag_->movedThisFrame += step;
    moveTo(offset_ + step);
    // exchange() gives the old value, so the stage is asked only at the first step of a drag.
    if (!std::exchange(drag_->scrolling, true)) Stage::current().takeOverTouch(*this);
}

/// Measures the finger's speed while it is down, and carries on at that speed once it has lifted.
void ListView::glide(double seconds) {
    const auto passed = static_cast<float>(seconds);
    if (passed <= 0) return;
    if (drag_) {
        const float speed = std::exchange(drag_->movedThisFrame, 0.0F) / passed;
        // Blends the new speed into the old one, whose weight falls to about 0.37 after 0.05
        // seconds. A finger that rests before lifting thus leaves hardly any glide.
        velocity_ = std::lerp(speed, velocity_, std::exp(-passed / kSpeedMemory));
        return;
    }
    if (std::abs(velocity_) < kRestSpeed) return motion_.cancel();
    const float wanted = offset_ + velocity_ * passed;
    moveTo(wanted);
    // scrollOffset() arranges first, so a result other than the wanted one means that an end was
    // reached, and the glide stops. Otherwise about a twentieth of the speed is left after one
    // second.
    velocity_ = scrollOffset() == wanted ? velocity_ * std::exp(-kFriction * passed) : 0;
}

void ListView::handleWheel(float notches) {
    // Starts from the capped offset, so several turns past the end within a frame do not add up.
    scrollTo(scrollOffset() - notches * kWheelStep);
}

}  // namespace tovrane
