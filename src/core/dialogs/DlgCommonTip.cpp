/*
 * Runs the given action when the player confirms, then closes; with an empty `func` the button
 * merely closes the dialog, as a notice needs.
 */
#include "core/dialogs/DlgCommonTip.h"

#include <utility>

namespace tovrane {

DlgCommonTip::DlgCommonTip(std::function<void()> func) : LayoutNode("ccs/CommonTipNode.csb") {
    closeOn("btn_back");
    onClick("btn_ok", [this, func = std::move(func)] {
        if (func) func();
        removeFromParent();
    });
}

void DlgCommonTip::setTitle(std::string text) {
    find("sp_untitled").setVisible(text.empty());
    setText("lbl_title", std::move(text));
}

}  // namespace tovrane
