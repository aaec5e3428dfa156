#pragma once

#include "core/GamePanel.h"
#include "core/widgets/ItemGrid.h"

namespace tovrane {

class DropDownList;

/// Sells plain carried items below a chosen grade, a batch at a time, and saves each sale.
class DlgBatchSell : public GamePanel {
public:
    DlgBatchSell();

private:
    void onInit() override { onRefresh(); }
    void onRefresh();
    void spare(ItemNode& cell);
    void showTotal();
    void onClickSell();
    void sell();

    ItemGrid grid_;
    /// Option k stands for the items up to rank k.
    DropDownList& grades_;
    ItemList sellList_;
};

/// Asks before a batch of any grade but the lowest is sold.
class DlgBatchSellTip : public LayoutNode {
public:
    explicit DlgBatchSellTip(std::function<void()> action);
};

}  // namespace tovrane
