#pragma once

#include <functional>

#include "platform/render/Geometry.h"

namespace tovrane {

class Node;

enum class TouchPhase {
    Began = 0,
    Moved = 1,
    Ended = 2,      ///< Released on the node.
    Cancelled = 3,  ///< Released elsewhere, or taken away by a list that began to scroll.
};

struct Touch {
    TouchPhase phase;
    Vec2 point;  ///< On the screen, in design units.
    Node& target;
};

using TouchHandler = std::function<void(const Touch&)>;

}  // namespace tovrane
