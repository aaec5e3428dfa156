#pragma once

#include "core/GamePanel.h"

namespace tovrane {

class ListView;
class ShopItemTip;
struct ItemRow;

/// Shows the consumables the player holds; other screens spend them.
class GameBag : public GamePanel {
public:
    GameBag();

private:
    void onInit() override;
    void addCell(const ItemRow& row, int count);

    ListView& list_;
    ShopItemTip& tip_;
};

}  // namespace tovrane
