#pragma once

#include "core/widgets/ItemGrid.h"

namespace tovrane {

class ItemDescription;

/// A card that opens beside what was touched. It starts hidden, above its siblings; its origin is its lower-left
/// corner.
class Tooltip : public LayoutNode {
public:
    /// Shows it on the side of `target` that faces the middle of the screen, hanging from the target's top in the upper
    /// half and standing on its bottom in the lower. It is moved, and if need be shrunk, to stay on the screen.
    void showBeside(const Node& target);
    /// The same beside a box of the screen, and within `room` rather than the whole screen.
    void showBeside(Rect beside, Rect room);

protected:
    Tooltip(std::string_view layoutPath, std::string_view background);

    void resizeCard(Size size);

private:
    Node& background_;
};

/// The tooltip of a piece of equipment. Its owner wires the buttons of the groups; the lock is its own, and a
/// tap anywhere else on it closes it.
class GameEquipPopup : public Tooltip {
public:
    /// The operations it offers: none, `node_juese`, `node_hecheng`, `node_forge` or `node_ware`.
    enum class Group { None, Wear, Merge, Forge, Warehouse };

    GameEquipPopup();

    /// Opens beside a cell of the player's own, with the lock and one group of operations.
    void open(ItemNode& cell, Group group);
    /// Opens beside anything, only to be read.
    void describe(ItemPtr item, const Node& target);
    /// A handler for cells that are described while the finger rests on them.
    ItemGrid::CellHandler whileTouched();

    const ItemPtr& data() const { return data_; }
    /// Called once the item has been locked or unlocked and its cell redrawn.
    void onLockChanged(std::function<void()> listener) { onLockChanged_ = std::move(listener); }

private:
    void init(ItemPtr data, WeakNode<ItemNode> sender);
    void showGroup(Group group);
    void hideOprate() { showGroup(Group::None); }
    void showUnAndLock();
    void setLocked(bool locked);

    ItemDescription& description_;
    ItemPtr data_;
    WeakNode<ItemNode> sender_;
    std::function<void()> onLockChanged_;
};

/// The tooltip of a shop row or a consumable.
class ShopItemTip : public Tooltip {
public:
    ShopItemTip();

    void init(std::string name, std::string_view tipdes);
};

}  // namespace tovrane
