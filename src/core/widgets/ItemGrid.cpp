#include "core/widgets/ItemGrid.h"

#include <algorithm>
#include <utility>

#include "platform/widgets/ListView.h"

namespace tovrane {

void ItemGrid::show(const ItemList& items) {
    list_.clear();
    for (const ItemPtr& item : items) append(item);
}

ItemNode& ItemGrid::append(const ItemPtr& item) {
    ItemNode& cell = list_.add<ItemNode>(item);
    if (onTouch_) wireCell(cell, onTouch_);
    return cell;
}

void ItemGrid::remove(const ItemPtr& item) {
    if (ItemNode* cell = cellOf(item)) cell->removeFromParent();
}

ItemNode* ItemGrid::cellOf(const ItemPtr& item) const {
    for (const auto& child : list_.children()) {
        auto& cell = static_cast<ItemNode&>(*child);
        if (cell.info() == item) return &cell;
    }
    return nullptr;
}

void ItemGrid::mark(const ItemList& chosen) const {
    for (const auto& child : list_.children()) {
        auto& cell = static_cast<ItemNode&>(*child);
        std::ranges::count(chosen, cell.info()) > 0 ? cell.setBorder() : cell.removeBorder();
    }
}

void wireCell(ItemNode& cell, ItemGrid::CellHandler handler) {
    cell.itemNode().onTouch([&cell, handler = std::move(handler)](const Touch& touch) { handler(cell, touch.phase); });
}

ItemGrid::CellHandler onTouchDown(std::function<void(ItemNode& cell)> action) {
    return [action = std::move(action)](ItemNode& cell, TouchPhase phase) {
        if (phase == TouchPhase::Began) action(cell);
    };
}

bool TouchMemory::isSecondTouch(const ItemPtr& item) {
    const bool second = item == touched_;
    touched_ = second ? nullptr : item;
    return second;
}

}  // namespace tovrane
