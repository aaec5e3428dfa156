#pragma once

#include "core/GamePanel.h"
#include "core/widgets/Tooltips.h"

namespace tovrane {

/// The base of the screens that show the player's equipment in a grid: the coin counter, the count, the tooltip and
/// the second-touch rule. None of them saves or closes itself; the hub does both on their finish event.
class ItemPanel : public GamePanel {
protected:
    using Group = GameEquipPopup::Group;

    ItemPanel(std::string_view layoutPath, std::string_view finishEvent);

    virtual void onTouchGridCell(ItemNode& cell) = 0;
    /// For a screen that shows an item in more places than the grid and the cell whose tooltip locked it.
    virtual void onLockChanged() {}

    /// A first touch opens the tooltip with that group of operations; a second closes it and gives true.
    bool isSecondTouch(ItemNode& cell, Group group);
    void forgetTouch() { touchNode_.forget(); }
    /// A button of the tooltip closes it and acts on its item.
    void onOperation(std::string_view button, std::function<void(const ItemPtr&)> action);
    void hidePopupOn(std::string_view background);
    /// For a screen that offers the batch sale and more cells.
    void wireCarriedItemDialogs();

    /// Shows the item in a framed place outside the grid; null empties the place.
    void showInSlot(std::string_view slot, const ItemPtr& item, std::function<void(ItemNode&)> onTouch);

    /// Also shows the layout's hint while the grid is empty.
    void showCount(std::size_t count, int capacity);
    void showCarriedCount();

    ItemGrid& grid() { return grid_; }
    GameEquipPopup& popup() const { return popup_; }

private:
    ItemGrid grid_;
    GameEquipPopup& popup_;
    TouchMemory touchNode_;
};

}  // namespace tovrane
