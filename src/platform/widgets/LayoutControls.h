#pragma once

#include <memory>

#include "platform/scene/Node.h"
#include "platform/widgets/LayoutElement.h"

namespace tovrane {

/// The node of an element's kind, set up from the attributes that only this kind has.
std::shared_ptr<Node> makeControl(LayoutElement& element);

}  // namespace tovrane
