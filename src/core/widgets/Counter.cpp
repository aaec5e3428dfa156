#include "core/widgets/Counter.h"

#include <algorithm>

#include "base/Failure.h"
#include "core/utility.h"
#include "platform/scene/Label.h"

namespace tovrane {

namespace {

Node& pillOf(Label& label) {
    require(label.parent() != nullptr, "a counter's label needs its pill");
    return *label.parent();
}

}  // namespace

Counter::Counter(Label& label)
    : label_(label), pill_(pillOf(label)), width_(pill_.size().width), room_(static_cast<float>(label.maxWidth())) {
    require(room_ > 0, "a counter's label needs a room to shrink into");
}

void Counter::show(double amount) const {
    label_.setText(utility::totalNum(amount));
    const float lacking = std::max(0.0F, label_.size().width - room_);
    pill_.setSize({width_ + lacking, pill_.size().height});
}

bool Counter::hasGrown() const {
    return pill_.size().width > width_;
}

}  // namespace tovrane
