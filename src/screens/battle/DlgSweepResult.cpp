#include "screens/battle/DlgSweepResult.h"

#include "core/utility.h"
#include "core/widgets/Tooltips.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/ListView.h"

namespace tovrane {

DlgSweepResult::DlgSweepResult(const ItemList& items) : LayoutNode("ccs/SweepResultNode.csb") {
    closeOn("btn_back");

    Resources& resources = Stage::current().resources();
    resources.loadSheet("effects/lottery_title");
    resources.loadSheet("effects/lottery_item");
    resources.addAnimation("lotteryItemAni", resources.makeAnimation("lottery_item%d.png", 5, 0.2));
    find("sp_title").run(act::animate(resources.makeAnimation("lottery_title%d.png", 4, 0.25)));

    ItemGrid grid(find<ListView>("item_list"), add<GameEquipPopup>().whileTouched());
    for (const ItemPtr& item : items) {
        ItemNode& cell = grid.append(item);
        if (item->rank >= kRareRank) utility::addLoopingEffect(cell.itemNode(), "lotteryItemAni");
    }
}

}  // namespace tovrane
