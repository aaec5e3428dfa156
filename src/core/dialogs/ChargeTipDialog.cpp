/*
 * Wires the two buttons of the short-of-coins notice: one closes it, the other closes it and then
 * opens the shop.
 */
#include "core/dialogs/ChargeTipDialog.h"

#include "core/Globals.h"

namespace tovrane {

ChargeTipDialog::ChargeTipDialog() : LayoutNode("ccs/ChargeTipNode.csb") {
    closeOn("btn_back");
    onClick("btn_exchange", [this] {
        removeFromParent();
        fire(GameEvent::EVENT_SHOW_SHOP_DIALOG);
    });
}

}  // namespace tovrane
