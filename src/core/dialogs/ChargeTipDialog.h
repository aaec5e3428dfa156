#pragma once

#include "core/LayoutNode.h"

namespace tovrane {

/// Says that coins are short, and offers the way to the shop.
class ChargeTipDialog : public LayoutNode {
public:
    ChargeTipDialog();
};

}  // namespace tovrane
