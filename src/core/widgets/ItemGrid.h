#pragma once

#include <functional>

#include "core/widgets/ItemCells.h"

namespace tovrane {

class ListView;

/// Shows items as cells of a list; the list's layout gives the columns and the cell size.
class ItemGrid {
public:
    using CellHandler = std::function<void(ItemNode& cell, TouchPhase phase)>;

    /// The list must outlive the grid's use, as a control of the same screen does.
    explicit ItemGrid(ListView& list, CellHandler onTouch = {}) : list_(list), onTouch_(std::move(onTouch)) {}

    void show(const ItemList& items);
    ItemNode& append(const ItemPtr& item);
    /// The cells behind it move up.
    void remove(const ItemPtr& item);

    /// Null when this very item has no cell here.
    ItemNode* cellOf(const ItemPtr& item) const;
    /// Leaves the selection mark on these items alone; null entries are skipped.
    void mark(const ItemList& chosen) const;

private:
    ListView& list_;
    CellHandler onTouch_;
};

/// Sends a cell's touches to `handler`, for a cell outside a grid.
void wireCell(ItemNode& cell, ItemGrid::CellHandler handler);

/// A handler for cells that act as the finger comes down.
ItemGrid::CellHandler onTouchDown(std::function<void(ItemNode& cell)> action);

/// The second-touch rule: a first touch on an item shows its tooltip, a second on the very same item acts on it.
class TouchMemory {
public:
    /// True for a second touch, which is then forgotten. Any other touch is remembered.
    bool isSecondTouch(const ItemPtr& item);
    void forget() { touched_.reset(); }

private:
    ItemPtr touched_;
};

}  // namespace tovrane
