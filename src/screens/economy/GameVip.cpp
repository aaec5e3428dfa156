/*
 * Shows how far the charge total has come on the VIP scale, drawn once on init. `vipProgress`
 * turns `data.gold` into the four values from which the labels, badges and bar are set.
 */
#include "screens/economy/GameVip.h"

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/Pictures.h"
#include "model/rules/Vip.h"
#include "platform/scene/ProgressBar.h"

namespace tovrane {

GameVip::GameVip() : GamePanel("ccs/VipNode.csb") {
    closeOn("btn_back");
}

void GameVip::onInit() {
    const auto [level, isHighest, missing, percent] = vipProgress(mSerData->data.gold);
    setText("lbl_curLv", std::to_string(level));
    setText("lbl_rmb", numberText(missing));
    find<ProgressBar>("bar_vip").setPercent(percent);

    setPicture("img_cur", vipBadge(level));
    setText("lbl_cur", getVipConfigStr(level));
    setPicture("img_viplv", vipBadge(level + 1));
    setPicture("img_next", vipBadge(level + 1));
    // The highest level has no next one to describe, so its text is emptied.
    setText("lbl_next", isHighest ? "" : getVipConfigStr(level + 1));
    find("node_highest").setVisible(isHighest);
}

}  // namespace tovrane
