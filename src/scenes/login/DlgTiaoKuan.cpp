/*
 * Fills in the agreement's text; accepting only hides the dialog and records nothing, so it can be
 * shown again.
 */
#include "scenes/login/DlgTiaoKuan.h"

#include "core/Globals.h"
#include "core/Navigator.h"
#include "scenes/login/TiaokuanTxt.h"

namespace tovrane {

DlgTiaoKuan::DlgTiaoKuan() : LayoutNode("DlgTiaoKuan.csb") {
    setText("lv/txt_agreement", std::string(TiaokuanTxt));
    onClick("btn_no", [] { mGameWorld->navigator().quit(); });
    onClick("btn_yes", [this] { hide(); });
}

}  // namespace tovrane
