/*
 * Gives the equipment screens their shared grid, tooltip and touch handling. A touch on a grid
 * cell reaches the derived screen's `onTouchGridCell`, which can ask `isSecondTouch` whether to
 * act or leave the tooltip open. The tooltip's own buttons, wired by `onOperation`, act on the
 * item it shows.
 */
#include "screens/growth/ItemPanel.h"

#include <utility>

#include <fmt/core.h>

#include "core/Globals.h"
#include "model/player/GameData.h"
#include "platform/widgets/ListView.h"

namespace tovrane {

ItemPanel::ItemPanel(std::string_view layoutPath, std::string_view finishEvent)
    : GamePanel(layoutPath),
      grid_(find<ListView>("item_list"), onTouchDown([this](ItemNode& cell) { onTouchGridCell(cell); }),
            ItemGrid::Vacancies::Shown),
      popup_(add<GameEquipPopup>()) {
    showCoinsIn("img_gold/lbl_gold");
    hidePopupOn("img_bg");
    // The grid's cell is redrawn before the hook runs, so a derived screen has only its other
    // places left to update.
    popup_.onLockChanged([this] {
        grid_.refresh(popup_.data());
        onLockChanged();
    });
    // `finishEvent` is a view, and the handler keeps it: its characters must live as long as the
    // panel.
    onClick("btn_back", [this, finishEvent] {
        popup_.hide();
        fire(finishEvent);
    });
}

bool ItemPanel::isSecondTouch(ItemNode& cell, Group group) {
    const bool second = touchNode_.isSecondTouch(cell.info());
    second ? popup_.hide() : popup_.open(cell, group);
    return second;
}

void ItemPanel::onOperation(std::string_view button, std::function<void(const ItemPtr&)> action) {
    popup_.onClick(button, [this, action = std::move(action)] {
        // The item is read after hiding, so `hide` has to leave the tooltip's data in place.
        popup_.hide();
        action(popup_.data());
    });
}

void ItemPanel::hidePopupOn(std::string_view background) {
    find(background).onTap([this] { popup_.hide(); });
}

void ItemPanel::wireCarriedItemDialogs() {
    onClick("btn_sell", [this] { mUIManager->showSellMoreDialog(game()); });
    onClick("btn_upbag", [this] { mUIManager->showUpEquipDialog(game()); });
    listen(GameEvent::EVENT_ADD_EQUIP_CELL, [this] { showCarriedCount(); });
}

void ItemPanel::showInSlot(std::string_view slot, const ItemPtr& item, std::function<void(ItemNode&)> onTouch) {
    Node& holder = find(slot);
    auto* cell = holder.tryFind<ItemNode>("cell");
    if (!item) {
        if (cell) cell->removeFromParent();
        return;
    }
    // A cell that is there stays, as an open tooltip may belong to it.
    if (cell) return cell->init(item);

    // Only a new cell is wired. While a slot stays filled, later calls change its item but drop
    // their `onTouch`, so each slot needs one constant behaviour.
    cell = &holder.add<ItemNode>(item);
    cell->setName("cell");
    cell->setPosition(holder.size().center());
    cell->hideKuang();
    wireCell(*cell, onTouchDown(std::move(onTouch)));
}

void ItemPanel::showCount(std::size_t count, int capacity) {
    setText("lbl_item_num", fmt::format("{}/{}", count, capacity));
    find("empty_hint").setVisible(grid_.empty());
}

// Counts carried items alone; worn ones take no part, even where the grid lists them too.
void ItemPanel::showCarriedCount() {
    showCount(game().user.items.size(), game().user.get_cnt_equipcell());
}

}  // namespace tovrane
