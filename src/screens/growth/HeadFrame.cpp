/*
 * Lists every row of the head frame table under the total HP of the owned ones, and builds the
 * list anew on EVENT_REFRESH_MAXHP.
 */
#include "screens/growth/HeadFrame.h"

#include <fmt/core.h>

#include "core/GameEvent.h"
#include "model/player/GameData.h"
#include "model/rules/HeadFrames.h"
#include "platform/widgets/ListView.h"
#include "screens/growth/HeadFrameItem.h"
#include "tables/GameTemplate.h"

namespace tovrane {

HeadFrame::HeadFrame() : GamePanel("ccs/HeadFrameNode.csb") {
    closeOn("btn_back");
    showCoinsIn("lbl_gold");
    showYbIn("lbl_balance");
    listen(GameEvent::EVENT_REFRESH_MAXHP, [this] { onRefresh(); });
}

void HeadFrame::onRefresh() {
    setText("lbl_maxhp", fmt::format("最大HP：{}", ownedFramesMaxHp(game().user)));
    auto& list = find<ListView>("list");
    // Emptied first because the whole table is added again; otherwise each refresh would repeat
    // every frame.
    list.clear();
    for (const HeadFrameRow& frame : gamedata::data().headframe) list.add<HeadFrameItem>(frame).init(game());
}

}  // namespace tovrane
