/*
 * Draws one shop row and carries its purchase through. The buy button sends the row's id, and
 * `settleBuyItem` books the goods, announces them and fires the refresh events. The row listens
 * for the gold event to recolour its price, so a purchase made on one row also updates the others.
 */
#include "screens/economy/ShopItem.h"

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/web/WebService.h"
#include "model/player/GameData.h"
#include "model/player/PendingSpend.h"
#include "model/rules/Shop.h"
#include "tables/GameTemplate.h"

namespace tovrane {

namespace {

constexpr int kFullPrice = 100;
constexpr int kDailyLimitReached = -2;

void announce(const ShopRow& goods) {
    showTip(fmt::format("消耗元宝 -{}", goods.cost));
    switch (kindOf(goods)) {
        case ShopGroup::Coins: return showTip(fmt::format("获得金币 +{}", goods.num));
        case ShopGroup::Equipment: return showTip(fmt::format("获得 【{}】", goods.name));
        case ShopGroup::Consumable: return showTip("获得 " + goods.name);
    }
}

void requestBuyItem(const ShopRow& asked, GameData& game) {
    // No reply handler is passed: the settler does all that follows, and the row need not exist by
    // then.
    web().spend(game, {.action = "buyItem", .params = {{"pid", asked.id}, web().deviceTime()}});
}

}  // namespace

std::any settleBuyItem(GameData& game, const PendingSpend& spend, const Reply& reply) {
    const auto& shop = gamedata::data().shop;
    // The limit is the one of the row whose button was pressed.
    const ShopRow* asked = shop.find(static_cast<int>(spendNumber(spend.params, "pid")));
    // Without the asked row there is no limit to name, so the tip is left out and the refusal ends
    // at the next check.
    if (reply.is(kDailyLimitReached) && asked)
        showTip(fmt::format("此商品每日限购{}次，你的次数已用完", asked->limitNum));
    if (!reply.ok()) return {};
    // The goods and their cost come from the row that the reply names, not from the one that was
    // asked for.
    const ShopRow* bought = shop.find(reply.data().integer("pid"));
    if (!bought) return {};

    receiveGoods(game, mSerData->data, context().tables, *bought);
    announce(*bought);
    // Fired after the goods are booked, so that `colorPrice` compares prices with the new balance.
    fire(GameEvent::EVENT_REFRESH_GOLD);
    fire(GameEvent::EVENT_REFRESH_SHOPITEM);
    return {};
}

ShopItem::ShopItem(const ShopRow& info, GameData& game) : LayoutNode("ccs/ShopItemNode.csb") {
    // A limit of 5 adds "(限5次)" to the name, and a limit of 0 leaves the name bare.
    setText("lbl_name", info.limitNum > 0 ? fmt::format("{}(限{}次)", info.name, info.limitNum) : info.name);
    setText("lbl_des", info.des);
    setText("lbl_yb", std::to_string(info.cost));
    if (static_cast<ShopTab>(info.type) != ShopTab::Coins)
        setPicture("coin", fmt::format("image/icon/{}.png", info.icon));
    // `discout` is the percentage still to pay, while 折 counts tenths: 85 becomes 8.5, and 100
    // hides the label. Dividing by 10.0 keeps the half that integer division would drop.
    find("lbl_discount").setVisible(info.discout < kFullPrice);
    setText("lbl_discount", fmt::format("({}折)", numberText(info.discout / 10.0)));

    // A row that the player cannot pay for says so by the colour of its price, not by a tip.
    const auto affordable = [&info] { return mSerData->data.yb >= info.cost; };
    const auto colorPrice = [affordable, &price = find("lbl_yb")] {
        constexpr Color kTooDear{255, 130, 110};
        price.setColor(affordable() ? kWhite : kTooDear);
    };
    // The event tells only of later changes, so the first colour is set by hand.
    colorPrice();
    listen(GameEvent::EVENT_REFRESH_GOLD, colorPrice);
    // The balance is read again at the press. `info` is held by reference here, so the table row
    // must outlive this node.
    onClick("btn_buy", [affordable, &info, &game] {
        if (affordable()) requestBuyItem(info, game);
    });
}

}  // namespace tovrane
