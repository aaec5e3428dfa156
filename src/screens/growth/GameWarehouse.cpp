/*
 * Moves items between the bag and the warehouse, one tab for each, and sells warehouse levels.
 * selected_ decides which list the grid shows, which popup button is offered and which way
 * moveAcross works. onInit sorts both lists before drawing, while onRefreshList draws them in
 * their present order for a change of tab or a list event.
 */
#include "screens/growth/GameWarehouse.h"

#include <fmt/core.h>

#include "core/Globals.h"
#include "core/utility.h"
#include "model/player/GameData.h"
#include "model/rules/Inventory.h"
#include "platform/scene/Sprite.h"
#include "platform/widgets/ListView.h"
#include "screens/growth/CoinTips.h"

namespace tovrane {
namespace {

void drawTab(Sprite& tab, std::string_view word, bool inForce) {
    tab.setPicture(fmt::format("ccs/res/main/ware/{}-{}.png", inForce ? "yekada" : "yekaxiao", word));
    // Puts the tab in force above the other where they overlap.
    tab.setZ(inForce ? 1 : 0);
}

}  // namespace

GameWarehouse::GameWarehouse() : ItemPanel("ccs/WareNode.csb", GameEvent::EVENT_FINISH_WAREHOUSE) {
    wireCarriedItemDialogs();
    listen(GameEvent::EVENT_REFRESH_ITEM_LIST, [this] { onRefreshList(); });
    onClick("btn_tab1", [this] { selectTab(Tab::Carried); });
    onClick("btn_tab2", [this] { selectTab(Tab::Stored); });
    // Both buttons share one action, since only the one that fits the tab is visible and selected_
    // gives the direction.
    onOperation("btn_save", [this](const ItemPtr& item) { moveAcross(item); });
    onOperation("btn_qu", [this](const ItemPtr& item) { moveAcross(item); });
    onClick("btn_upware", [this] {
        if (expandStorage(game(), Facility::Warehouse)) onInit();
    });
}

void GameWarehouse::onInit() {
    UserData& user = game().user;
    setText("lbl_upcost", utility::totalNum(user.get_price_warehouse()));
    user.item_sort();
    user.warehouse_sort();
    onRefreshList();
}

void GameWarehouse::onTouchGridCell(ItemNode& cell) {
    if (isSecondTouch(cell, Group::Warehouse)) moveAcross(cell.info());
}

void GameWarehouse::selectTab(Tab tab) {
    // A first touch on the old tab must not pair with one on the new tab and move an item.
    forgetTouch();
    selected_ = tab;
    onRefreshList();
    // Comes after the refresh, so that the jump applies to the new tab's list.
    find<ListView>("item_list").jumpToTop();
}

void GameWarehouse::onRefreshList() {
    const bool carried = selected_ == Tab::Carried;
    popup().hide();
    popup().find("btn_save").setVisible(carried);
    popup().find("btn_qu").setVisible(!carried);
    drawTab(find<Sprite>("btn_tab1"), "zhuangbei", carried);
    drawTab(find<Sprite>("btn_tab2"), "cangku", !carried);
    find("btn_upbag").setVisible(carried);
    find("node_equip").setVisible(carried);
    find("node_warehouse").setVisible(!carried);
    const UserData& user = game().user;
    carried ? grid().show(user.items) : grid().show(user.warehouses, user.get_cnt_warehouse());
    showTabCount();
}

void GameWarehouse::showTabCount() {
    if (selected_ == Tab::Carried) return showCarriedCount();
    showCount(game().user.warehouses.size(), game().user.get_cnt_warehouse());
}

void GameWarehouse::moveAcross(const ItemPtr& item) {
    if (selected_ == Tab::Carried) {
        // A refused move returns at once, leaving the grid and the count as they are.
        if (!storeItem(game().user, item)) return showTip("不能继续保管。");
    } else if (!takeBackItem(game().user, item)) {
        return showTip("背包放不下了。");
    }
    playEffect("katana1");
    // The item now belongs to the other tab, whose grid is filled from the user data when it is
    // selected, so removing it here is enough.
    grid().remove(item);
    showTabCount();
}

}  // namespace tovrane
