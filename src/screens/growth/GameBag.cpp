/*
 * Lists the consumable stacks, each with a tip beside its cell while touched, and sells bag
 * levels. onInit rebuilds the page from the user data, so a successful purchase just runs it again
 * to show the new capacity and the next price.
 */
#include "screens/growth/GameBag.h"

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/widgets/Tooltips.h"
#include "model/player/GameData.h"
#include "platform/widgets/ListView.h"
#include "screens/growth/CoinTips.h"
#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

std::string tipdesOf(const ItemRow& row) {
    return row.des + "\n\n" + (row.canSell ? fmt::format("{}\n", row.sellPrice) : "");
}

}  // namespace

GameBag::GameBag() : GamePanel("ccs/BagNode.csb"), list_(find<ListView>("item_list")), tip_(add<ShopItemTip>()) {
    showCoinsIn("img_gold/lbl_gold");
    closeOn("btn_back");
    onClick("btn_upbag", [this] {
        if (expandStorage(game(), Facility::Bag)) onInit();
    });
}

void GameBag::onInit() {
    const UserData& user = game().user;
    list_.clear();
    for (const ConsumableStack& stack : user.shop_items) {
        // A stack without a row in the item table, or with a count of 0, gets no cell and is left
        // out of the count below.
        const ItemRow* row = gamedata::data().item.find(stack.id);
        if (row && stack.cnt > 0) addCell(*row, stack.cnt);
    }
    setText("lbl_item_num", fmt::format("{}/{}", list_.itemCount(), user.get_cnt_bagcell()));
    setText("lbl_upcost", numberText(user.get_price_bagcell()));
    find("empty_hint").setVisible(list_.itemCount() == 0);
    showVacancies(list_, user.get_cnt_bagcell());
}

void GameBag::addCell(const ItemRow& row, int count) {
    // The handler keeps the row by reference, so the row must outlive the cell.
    list_.add<BagItem>(row, count).itemNode().onTouch([this, &row](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended) tip_.hide();
        if (touch.phase != TouchPhase::Began) return;
        tip_.init(row.name, tipdesOf(row));
        tip_.showBeside(touch.target);
    });
}

}  // namespace tovrane
