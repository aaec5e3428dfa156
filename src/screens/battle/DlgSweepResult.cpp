/*
 * Adds each item to the prize dialog, marking those that `isRare` accepts.
 */
#include "screens/battle/DlgSweepResult.h"

namespace tovrane {

DlgSweepResult::DlgSweepResult(const ItemList& items) : PrizeDialog("ccs/SweepResultNode.csb", "sp_title") {
    closeOn("btn_back");
    for (const ItemPtr& item : items) addPrize(item, isRare(*item));
}

}  // namespace tovrane
