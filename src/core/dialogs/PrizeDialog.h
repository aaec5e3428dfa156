#pragma once

#include "core/LayoutNode.h"
#include "model/items/EquipItem.h"

namespace tovrane {

class GameEquipPopup;

/// The base of the dialogs that show items just won: a title that flares up, and the list "item_list" of cells that
/// are described while touched.
class PrizeDialog : public LayoutNode {
protected:
    /// The tier from which an item is worth a sparkle.
    static constexpr int kSparklingRank = 5;

    PrizeDialog(std::string_view layoutPath, std::string_view titleSprite);

    void addPrize(const ItemPtr& item, bool sparkles);

private:
    GameEquipPopup& popup_;
};

}  // namespace tovrane
