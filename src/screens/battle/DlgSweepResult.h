#pragma once

#include "core/dialogs/PrizeDialog.h"

namespace tovrane {

/// Shows the items that a sweep has kept.
class DlgSweepResult : public PrizeDialog {
public:
    explicit DlgSweepResult(const ItemList& items);

    /// Whether the item sparkles here, and is worth a tip of its own.
    static bool isRare(const EquipItem& item) { return item.rank >= kSparklingRank; }
};

}  // namespace tovrane
