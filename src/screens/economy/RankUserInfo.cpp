/*
 * Shows the hero's figure and the equipment of a player's snapshot, with one popup shared by all
 * the cells.
 */
#include "screens/economy/RankUserInfo.h"

#include <fmt/core.h>

#include "core/Pictures.h"
#include "core/widgets/Tooltips.h"
#include "model/save/PlayerSnapshot.h"

namespace tovrane {

RankUserInfo::RankUserInfo(const PlayerSnapshot& record) : LayoutNode("ccs/RankUserNode.csb") {
    closeOn("btn_back");
    setText("lbl_name", record.uname);
    if (const auto hero = heroPictures(record.charId)) setPicture("img_chara", hero->figure);

    auto& popup = add<GameEquipPopup>();
    for (const ItemPtr& item : record.equips) {
        // `pos` counts from 0 and the slots from 1, so position 0 goes into `img_equip1`.
        Node& slot = find(fmt::format("img_equip{}", static_cast<int>(item->pos) + 1));
        auto& cell = slot.add<ItemNode>(item);
        // The cell is placed at the slot's own anchor: a slot of 80 by 80 anchored at its middle
        // gives (40, 40).
        cell.setPosition(slot.size().at(slot.anchor()));
        cell.hideKuang();
        wireCell(cell, popup.whileTouched());
    }
}

}  // namespace tovrane
