#pragma once

#include "core/LayoutNode.h"

namespace tovrane {

class StatSheet;
struct EquipItem;

/// An item's whole text, set out as a heading, a table of attributes and the prices. Its origin is its top centre.
class ItemDescription : public LayoutNode {
public:
    ItemDescription();

    /// Gives the height it takes, which a long table of attributes is squeezed to keep within `maxHeight`.
    float describe(const EquipItem& item, float maxHeight);
    std::optional<std::string> shownText() const override { return text_; }

private:
    StatSheet& attributes_;
    Node& prices_;
    std::string text_;
};

}  // namespace tovrane
