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

}  // namespace tovrane
