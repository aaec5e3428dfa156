/*
 * Fills one ladder row from a portrait and a rank, and passes a press of its button on to
 * `requestLadderFight`.
 */
#include "screens/economy/LadderItem.h"

#include <utility>

#include "model/player/GameData.h"
#include "screens/economy/LadderRequests.h"

namespace tovrane {
namespace {

constexpr Color kOwnColor{0, 255, 0};

}  // namespace

LadderItem::LadderItem(Portrait info, GameData& game, int rank, WeakNode<> screen)
    : LayoutNode("ccs/LadderItemNode.csb") {
    if (info.isMe()) {
        // The service knows only how the player looked at the last win.
        info.charId = game.user.charId;
        info.headframe = game.user.curheadframe;
        for (const char* label : {"lbl_rank", "lbl_ID", "lbl_name"}) find(label).setColor(kOwnColor);
    }
    setText("lbl_name", info.uname);
    setText("lbl_ID", info.idText());
    // Without an id the ID label is empty, so the name moves to half the item's height.
    if (!info.uid) find("lbl_name").setY(find("item").size().height / 2);
    setText("lbl_rank", rank == 0 ? "" : std::to_string(rank));
    info.showHeadIn(*this);

    // The handler owns its target and holds the screen only weakly, so a row does not keep the
    // screen alive. Rank 0 names no position, and its button does nothing.
    onClick("btn_fight", [&game, target = LadderTarget{rank, info.uid, std::move(screen)}] {
        if (target.rank != 0) requestLadderFight(game, target);
    });
}

}  // namespace tovrane
