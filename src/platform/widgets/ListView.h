#pragma once

#include <memory>
#include <optional>

#include "platform/scene/Node.h"

namespace tovrane {

enum class Axis { Vertical, Horizontal };

/// A scrolling list or grid whose items are its children: `add<T>(...)` appends one, too.
///
/// Each item is centred in its cell, so an item of size 0 has its origin at the cell's centre. A cell is as large as
/// its item unless `setCellSize` says otherwise; rows are centred across the list, and a short last row keeps to the
/// columns of the rows before it unless the list centres its items.
class ListView : public Node {
public:
    explicit ListView(Size size = {}, Axis axis = Axis::Vertical);

    template <class T>
    T& append(const std::shared_ptr<T>& item) {
        return addChild(item);
    }
    /// A list refilled in the same frame stays scrolled where it was.
    void clear() { removeAllChildren(); }
    std::size_t itemCount() const { return children().size(); }

    void setAxis(Axis axis);
    /// The gap between cells.
    void setSpacing(double spacing);
    /// The gap before the first row and after the last.
    void setPadding(double padding);
    std::optional<Size> cellSize() const { return cellSize_; }
    void setCellSize(Size size);
    /// Centres each row across the list, a short last row too, and all rows along it while they are shorter than it.
    void setCentersItems(bool centers);
    /// Items to a row. A grid needs a cell size, or items of one size.
    void setColumns(int columns);
    int columns() const { return columns_; }

    /// How far the start of the items has been scrolled out of view.
    float scrollOffset();
    void scrollTo(double offset);
    void jumpToTop() { scrollTo(0); }
    /// Scrolls just enough to show an item or something inside one.
    void scrollIntoView(const Node& descendant);

protected:
    std::shared_ptr<Node> cloneSelf() const override;
    void arrange() override;
    bool presents(const Node& child) const override;
    bool scrolls() const override { return true; }
    void handleTouch(const Touch& touch) override;
    void handleWheel(float notches) override;
    void onExit() override { drag_.reset(); }

private:
    struct Drag {
        float start = 0;  ///< Both are the finger's place along the axis.
        float last = 0;
        float movedThisFrame = 0;
        bool scrolling = false;
    };

    Size cellOf(const Node& item) const;
    Rect cellRect(const Node& item) const;
    float along(Size size) const { return axis_ == Axis::Vertical ? size.height : size.width; }
    float across(Size size) const { return axis_ == Axis::Vertical ? size.width : size.height; }
    float placeItems();
    void moveTo(float offset);
    void dragTo(float place);
    void glide(double seconds);

    Axis axis_;
    float spacing_ = 0;
    float padding_ = 0;
    std::optional<Size> cellSize_;
    int columns_ = 1;
    bool centersItems_ = false;
    float offset_ = 0;
    float maxOffset_ = 0;
    float velocity_ = 0;  ///< Units a second.
    std::optional<Drag> drag_;
    TaskHandle motion_;
};

}  // namespace tovrane
