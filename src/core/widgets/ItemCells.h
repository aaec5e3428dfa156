#pragma once

#include "core/LayoutNode.h"
#include "model/items/EquipItem.h"
#include "platform/scene/Sprite.h"
#include "tables/ItemRows.h"

namespace tovrane {

/// What the two kinds of cell share: a square around the origin, whose control "item" takes the touches.
class Cell : public LayoutNode {
public:
    /// The distance between cells in most grids.
    static constexpr float kPitch = 110;

    Node& itemNode() const { return itemNode_; }

    /// The selection mark.
    void setBorder() { find("img_select").show(); }
    void removeBorder() { find("img_select").hide(); }
    /// For a cell that sits in a slot with a frame of its own.
    void hideKuang() { find("img_kuang").hide(); }

protected:
    Cell();

    /// Any colour but white also glows behind the icon.
    void tintFrame(Color color);

private:
    Node& itemNode_;
};

/// The cell of one piece of equipment.
class ItemNode : public Cell {
public:
    explicit ItemNode(ItemPtr info) { init(std::move(info)); }

    /// Also clears the selection mark.
    void init(ItemPtr info);
    /// After the item has changed.
    void refresh() { init(info_); }

    /// Leaves a vacant cell in its place, so that its neighbours do not move.
    void vacate();

    const ItemPtr& info() const { return info_; }

private:
    void draw_canvas_line(const EquipItem& item);

    ItemPtr info_;
};

/// The cell of a stack of consumables.
class BagItem : public Cell {
public:
    BagItem(const ItemRow& row, int num);
};

/// A cell with nothing in it.
class Vacancy : public Sprite {
public:
    /// One that is not yet bought is faint and shows a lock.
    explicit Vacancy(bool bought = true);
};

/// Tells runic, sealed, upgraded and new items from plain ones.
Color frameColorOf(const EquipItem& item);

/// The picture of an equipment item's icon. One that is not there, as another player's may not be, shows nothing.
std::string iconOf(const EquipItem& item);

}  // namespace tovrane
