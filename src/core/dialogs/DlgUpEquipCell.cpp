/*
 * Shows the price of the next level when the panel is set up, and buys that level on confirmation.
 * The dialog closes whether or not the purchase succeeds.
 */
#include "core/dialogs/DlgUpEquipCell.h"

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/utility.h"
#include "model/player/GameData.h"
#include "model/rules/Facilities.h"

namespace tovrane {

DlgUpEquipCell::DlgUpEquipCell() : GamePanel("ccs/UpEquipDialogNode.csb") {
    closeOn("btn_back");
    onClick("btn_ok", [this] {
        buy();
        removeFromParent();
    });
}

void DlgUpEquipCell::onInit() {
    setText("lbl_gold", utility::totalNum(game().user.get_price_equipcell()));
}

void DlgUpEquipCell::buy() {
    // The result holds either a refusal or the coins spent. A refusal returns before the events,
    // so listeners hear only of a level really bought.
    const auto result = buyLevel(game(), Facility::Cells);
    if (std::holds_alternative<LevelRefusal>(result)) {
        showTip("所持金不足。");
        return mUIManager->showChargeTipDialog();
    }
    showTip("消耗金币 -" + numberText(std::get<double>(result)));
    fire(GameEvent::EVENT_ADD_EQUIP_CELL);
    fire(GameEvent::EVENT_REFRESH_GOLD);
}

}  // namespace tovrane
