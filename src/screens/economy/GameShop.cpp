/*
 * Fills the shop with the goods of one tab at a time. A tab button stores its tab in `selected_`
 * and calls `onRefreshList`, which redraws the tab pictures and rebuilds the list from `goodsOn`.
 * Touching a row's item opens one of two shared tips, chosen by the group of the goods, and the
 * end of the touch closes them.
 */
#include "screens/economy/GameShop.h"

#include <array>

#include <fmt/core.h>

#include "core/Globals.h"
#include "core/widgets/Tooltips.h"
#include "platform/widgets/ListView.h"
#include "screens/economy/ShopItem.h"

namespace tovrane {

namespace {

struct Tab {
    ShopTab tab;
    std::string_view button;
    std::string_view word;
};

constexpr std::array<Tab, 3> kTabs{{
    {ShopTab::Coins, "btn_tab1", "tongbi"},
    {ShopTab::Materials, "btn_tab2", "cailiao"},
    {ShopTab::Limited, "btn_tab3", "limit"},
}};

}  // namespace

GameShop::GameShop(ShopTab sel)
    : GamePanel("ccs/ShopNode.csb"), selected_(sel), itemTip_(add<ShopItemTip>()), popup_(add<GameEquipPopup>()) {
    closeOn("btn_back");
    showCoinsIn("lbl_gold");
    showYbIn("lbl_myyb");
    for (const Tab& each : kTabs) {
        onClick(each.button, [this, tab = each.tab] {
            selected_ = tab;
            onRefreshList();
        });
    }
}

void GameShop::onRefreshList() {
    // With Coins selected the paths end in "tongbi-big.png", "cailiao-small.png" and
    // "limit-small.png".
    for (const auto& [tab, button, word] : kTabs)
        setPicture(button, fmt::format("ccs/res/shop/{}-{}.png", word, tab == selected_ ? "big" : "small"));
    find("img_hoard").setVisible(selected_ == ShopTab::Coins);

    auto& list = find<ListView>("list");
    list.clear();
    list.jumpToTop();
    for (const ShopRow* goods : goodsOn(selected_)) {
        // The handler keeps the pointer and not a copy, so a `ShopRow` has to outlive its entry in
        // the list.
        list.add<ShopItem>(*goods, game()).find("item").onTouch([this, goods](const Touch& touch) {
            // The row is as wide as the screen, so the tip stands beside its picture.
            if (touch.phase == TouchPhase::Began) show_popup(*goods, touch.target.find("img_cell"));
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) hide_popup();
        });
    }
}

void GameShop::show_popup(const ShopRow& goods, const Node& target) {
    if (goods.group == ShopGroup::Equipment)
        return popup_.describe(EquipItem::fetchEquipById(context().tables, goods.itemid).front(), target);
    itemTip_.init(goods.name, goods.des);
    itemTip_.showBeside(target);
}

// Nothing records which tip was opened, so both are hidden.
void GameShop::hide_popup() {
    itemTip_.hide();
    popup_.hide();
}

}  // namespace tovrane
