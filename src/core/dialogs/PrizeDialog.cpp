/*
 * Prepares the title and sparkle animations when the dialog is built, then fills the list one
 * prize at a time as the derived dialogs call `addPrize`.
 */
#include "core/dialogs/PrizeDialog.h"

#include "core/utility.h"
#include "core/widgets/Tooltips.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/ListView.h"

namespace tovrane {

namespace {

constexpr const char* kSparkle = "lotteryItemAni";

}  // namespace

PrizeDialog::PrizeDialog(std::string_view layoutPath, std::string_view titleSprite)
    : LayoutNode(layoutPath), popup_(add<GameEquipPopup>()) {
    Resources& resources = Stage::current().resources();
    resources.loadSheet("effects/lottery_title");
    resources.loadSheet("effects/lottery_item");
    // The sparkle is cached by name, so a later dialog reuses it; `addPrize` relies on it being
    // there.
    if (!resources.hasAnimation(kSparkle))
        resources.addAnimation(kSparkle, resources.makeAnimation("lottery_item%d.png", 5, 0.2));
    find(titleSprite).run(act::animate(resources.makeAnimation("lottery_title%d.png", 4, 0.25)));
}

void PrizeDialog::addPrize(const ItemPtr& item, bool sparkles) {
    // The grid is a temporary made for this one call; the cell it appends stays in the list.
    ItemNode& cell = ItemGrid(find<ListView>("item_list"), popup_.whileTouched()).append(item);
    if (sparkles) utility::addLoopingEffect(cell.itemNode(), kSparkle);
}

}  // namespace tovrane
