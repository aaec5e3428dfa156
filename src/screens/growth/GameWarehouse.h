#pragma once

#include "screens/growth/ItemPanel.h"

namespace tovrane {

/// Moves equipment between the carried items and the warehouse, which no run or sale touches.
class GameWarehouse : public ItemPanel {
public:
    GameWarehouse();

private:
    enum class Tab { Carried, Stored };

    void onInit() override;
    void onTouchGridCell(ItemNode& cell) override;
    void selectTab(Tab tab);
    void onRefreshList();
    void showTabCount();
    /// To the list of the other tab.
    void moveAcross(const ItemPtr& item);

    Tab selected_ = Tab::Carried;
};

}  // namespace tovrane
