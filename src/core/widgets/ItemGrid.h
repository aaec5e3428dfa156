#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/widgets/ItemCells.h"

namespace tovrane {

class ListView;

/// Shows items as cells of a list; the list's layout gives the columns and the cell size.
class ItemGrid {
public:
    using CellHandler = std::function<void(ItemNode& cell, TouchPhase phase)>;

    /// Whether vacant cells fill the list out.
    enum class Vacancies { Hidden, Shown };

    /// The list must outlive the grid's use, as a control of the same screen does.
    explicit ItemGrid(ListView& list, CellHandler onTouch = {}, Vacancies vacancies = Vacancies::Hidden)
        : list_(list), onTouch_(std::move(onTouch)), vacancies_(vacancies) {}

    /// Vacant cells beyond `capacity` are shown as not yet bought.
    void show(const ItemList& items, std::optional<int> capacity = {});
    ItemNode& append(const ItemPtr& item);
    /// The cells behind it move up.
    void remove(const ItemPtr& item);

    /// Redraws the item's cell, if it has one here.
    void refresh(const ItemPtr& item) const;

    bool empty() const { return cells_.empty(); }
    /// Null when this very item has no cell here.
    ItemNode* cellOf(const ItemPtr& item) const;
    /// Leaves the selection mark on these items alone; null entries are skipped.
    void mark(const ItemList& chosen) const;

private:
    ItemNode& addCell(const ItemPtr& item);
    void fillOut();

    ListView& list_;
    CellHandler onTouch_;
    Vacancies vacancies_;
    std::optional<int> capacity_;
    /// The list owns them.
    std::vector<ItemNode*> cells_;
};

/// Ends a grid with as many vacant cells as complete its last row and the rows in view.
void showVacancies(ListView& grid, std::optional<int> capacity);

/// Sends a cell's touches to `handler`, and to nothing behind it but a list that scrolls.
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
