#include "screens/economy/DlgLotteryTip.h"

#include <algorithm>

#include "core/widgets/ItemCells.h"
#include "platform/widgets/ListView.h"

namespace tovrane {

namespace {

constexpr int kColumns = 5;
/// The equipment row of the coin-doubling statue, which is prized above its tier.
constexpr int kOxStatue = 74;

}  // namespace

DlgLotteryTip::DlgLotteryTip(const ItemList& items) : PrizeDialog("ccs/LotteryTipNode.csb", "4") {
    closeOn("btn_ok");
    for (const ItemPtr& item : items)
        addPrize(item, item->rank >= kSparklingRank || item->isMaterial() || item->id == kOxStatue);

    // The list is no larger than its cells, so that a single prize stands in the middle.
    const int count = static_cast<int>(items.size());
    const int rows = (count + kColumns - 1) / kColumns;
    auto& list = find<ListView>("item_list");
    list.setColumns(std::clamp(count, 1, kColumns));
    list.setSize({list.size().width, Cell::kPitch * static_cast<float>(rows)});
}

}  // namespace tovrane
