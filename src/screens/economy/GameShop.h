/*
 * Declares the shop panel, which builds its list on init and again whenever a tab is pressed.
 */
#pragma once

#include "core/GamePanel.h"
#include "model/rules/Shop.h"

namespace tovrane {

class GameEquipPopup;
class ShopItemTip;

/// Sells coins, consumables and equipment for premium currency.
class GameShop : public GamePanel {
public:
    explicit GameShop(ShopTab sel = ShopTab::Limited);

private:
    void onInit() override { onRefreshList(); }
    void onRefreshList();
    void show_popup(const ShopRow& goods, const Node& target);
    void hide_popup();

    ShopTab selected_;
    // Both tips belong to the panel, and the rows share them.
    ShopItemTip& itemTip_;
    GameEquipPopup& popup_;
};

}  // namespace tovrane
