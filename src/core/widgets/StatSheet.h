#pragma once

#include "platform/scene/Node.h"

namespace tovrane {

/// Lines of the form "name value" as a striped table. Its origin is its lower-left corner.
class StatSheet : public Node {
public:
    explicit StatSheet(std::string name) { setName(std::move(name)); }

    /// Takes the whole width of `room`. Rows close up, and their type gets smaller, to stay within its height.
    /// Empty lines are left out.
    void showLines(std::string text, Size room);
    /// Shows the lines on its parent, a card of the "card" style, and sizes the card to hold them with room on every
    /// side: at least `smallest`, and no taller than `tallest`. The sheet is `width` wide, in the card's middle; where
    /// that height holds too many lines for legible type, they stand in two such columns.
    void fillCard(std::string text, float width, Size smallest, float tallest);
    std::optional<std::string> shownText() const override { return text_; }

private:
    /// Fills `columns` of the given size from the left, each from the top, with their own stripes.
    void showColumns(std::string text, Size column, int columns);
    void addRow(std::string_view line, Rect place, bool striped);

    std::string text_;
};

}  // namespace tovrane
