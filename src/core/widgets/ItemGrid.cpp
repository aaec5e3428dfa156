/*
 * Keeps a list control's item cells and the pointers in cells_ in step, and pads the list's end
 * with vacant cells where they are wanted. A change to the set of cells ends in fillOut, which
 * rebuilds the padding from the capacity given to the last show. Lookups compare the ItemPtr held
 * by a cell, not the item's contents.
 */
#include "core/widgets/ItemGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/widgets/ListView.h"

namespace tovrane {

void ItemGrid::show(const ItemList& items, std::optional<int> capacity) {
    capacity_ = capacity;
    list_.clear();
    cells_.clear();
    for (const ItemPtr& item : items) addCell(item);
    fillOut();
}

ItemNode& ItemGrid::append(const ItemPtr& item) {
    ItemNode& cell = addCell(item);
    fillOut();
    return cell;
}

void ItemGrid::remove(const ItemPtr& item) {
    ItemNode* cell = cellOf(item);
    if (!cell) return;
    // The pointer leaves cells_ before the cell leaves the list that owns it, so no later lookup
    // can reach a removed cell.
    std::erase(cells_, cell);
    cell->removeFromParent();
    fillOut();
}

void ItemGrid::refresh(const ItemPtr& item) const {
    if (ItemNode* cell = cellOf(item)) cell->refresh();
}

ItemNode* ItemGrid::cellOf(const ItemPtr& item) const {
    const auto found = std::ranges::find(cells_, item, &ItemNode::info);
    return found == cells_.end() ? nullptr : *found;
}

void ItemGrid::mark(const ItemList& chosen) const {
    for (ItemNode* cell : cells_)
        std::ranges::count(chosen, cell->info()) > 0 ? cell->setBorder() : cell->removeBorder();
}

ItemNode& ItemGrid::addCell(const ItemPtr& item) {
    ItemNode& cell = list_.add<ItemNode>(item);
    cells_.push_back(&cell);
    if (onTouch_) wireCell(cell, onTouch_);
    return cell;
}

void ItemGrid::fillOut() {
    if (vacancies_ == Vacancies::Shown) showVacancies(list_, capacity_);
}

void showVacancies(ListView& grid, std::optional<int> capacity) {
    // Their higher z keeps them behind the items in the list's order, also those that are added later.
    constexpr int kAfterItems = 1;
    // Earlier padding goes first, so that the count below starts from the items alone and repeated
    // calls do not pile up vacancies.
    while (grid.itemCount() > 0 && grid.children().back()->z() == kAfterItems)
        grid.children().back()->removeFromParent();

    const auto columns = static_cast<std::size_t>(grid.columns());
    const auto rowsInView = static_cast<std::size_t>(std::ceil(grid.size().height / grid.cellSize().value().height));
    // With 4 columns, 3 rows in view and 5 items, 7 vacancies bring the count to 12; with 13
    // items, 3 more complete the fourth row. The count before adding serves as the new cell's
    // index, so a capacity of 10 passes true for indices 5 to 9.
    while (grid.itemCount() < rowsInView * columns || grid.itemCount() % columns != 0) {
        grid.addChild(std::make_shared<Vacancy>(!capacity || std::cmp_less(grid.itemCount(), *capacity)), kAfterItems);
    }
}

void wireCell(ItemNode& cell, ItemGrid::CellHandler handler) {
    cell.itemNode().setSwallowsTouches(true);
    cell.itemNode().onTouch([&cell, handler = std::move(handler)](const Touch& touch) { handler(cell, touch.phase); });
}

ItemGrid::CellHandler onTouchDown(std::function<void(ItemNode& cell)> action) {
    return [action = std::move(action)](ItemNode& cell, TouchPhase phase) {
        if (phase == TouchPhase::Began) action(cell);
    };
}

bool TouchMemory::isSecondTouch(const ItemPtr& item) {
    // Touching A, A, A gives false, true, false, because the second touch clears the memory; A, B,
    // B gives false, false, true.
    const bool second = item == touched_;
    touched_ = second ? nullptr : item;
    return second;
}

}  // namespace tovrane
