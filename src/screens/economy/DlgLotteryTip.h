#pragma once

#include "core/dialogs/PrizeDialog.h"

namespace tovrane {

/// Shows the items of one draw.
class DlgLotteryTip : public PrizeDialog {
public:
    explicit DlgLotteryTip(const ItemList& items);
};

}  // namespace tovrane
