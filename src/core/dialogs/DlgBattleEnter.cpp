/*
 * Lets the player start the run anyway or go to the equipment view instead. `game` is held by
 * reference, so it must outlive the dialog.
 */
#include "core/dialogs/DlgBattleEnter.h"

#include "core/Globals.h"
#include "core/Navigator.h"

namespace tovrane {

DlgBattleEnter::DlgBattleEnter(GameData& game, Area extra, Difficulty mode) : LayoutNode("ccs/EnterBattleTipNode.csb") {
    closeOn("btn_back");
    find("btn_ok").onTap([&game, extra, mode] { mGameWorld->navigator().enterBattle(game, extra, mode); });
    find("btn_equip").onTap([this] {
        removeFromParent();
        fire(GameEvent::EVENT_OPEN_EQUIP_VIEW);
    });
}

}  // namespace tovrane
