#pragma once

#include "core/LayoutNode.h"
#include "model/items/EquipItem.h"

namespace tovrane {

/// Shows the items that a sweep has kept.
class DlgSweepResult : public LayoutNode {
public:
    /// From this tier on, an item sparkles.
    static constexpr int kRareRank = 5;

    explicit DlgSweepResult(const ItemList& items);
};

}  // namespace tovrane
