/*
 * Lets the player pick a source pill, a target pill and an amount, and converts them for yuanbao.
 * Taps fill order_; convert checks it and sends a copy along with the charge, and
 * receiveConversion moves the pills from that copy once the reply comes. The name kConversion ties
 * the charge to its settler, so both must use the same one.
 */
#include "screens/growth/GameXueWeiItemChange.h"

#include <array>

#include <fmt/core.h>

#include "core/Globals.h"
#include "core/web/YbCharge.h"
#include "model/player/GameData.h"
#include "model/player/PendingSpend.h"

namespace tovrane {
namespace {

constexpr std::array kKinds{1, 2, 3, 4, 5, 6};
constexpr std::array kAmounts{1, 10, 50, 100};
constexpr std::string_view kNoMark = "ccs/res/charge/public_kong.png";
constexpr std::string_view kConversion = "pillConversion";

/// Moves the pills of the order that was paid for, whatever the screen has chosen since.
std::any receiveConversion(GameData& game, const PendingSpend& spend, const Reply& reply) {
    // Unless the charge is booked no pill moves, and the empty result keeps the screen from
    // refreshing its counts.
    if (!bookYbTaken(reply)) return {};
    const auto choice = [&spend](std::string_view name) { return static_cast<int>(spendNumber(spend.goods, name)); };
    convertPills(game, {.from = choice("from"), .to = choice("to"), .amount = choice("amount")});
    return true;
}

void explain(ConversionRefusal refusal) {
    switch (refusal) {
        case ConversionRefusal::NoSource: return showTip("请选择被转化的灵丹");
        case ConversionRefusal::NoTarget: return showTip("勾选转化后的灵丹");
        case ConversionRefusal::SameKind: return showTip("不能转换相同灵丹");
        case ConversionRefusal::TooFewPills: return showTip("被转化的灵丹数量不足");
        case ConversionRefusal::TooLittleYb: return showTip("元宝不足");
        case ConversionRefusal::NoAmount: return;
    }
}

}  // namespace

GameXueWeiItemChange::GameXueWeiItemChange() : GamePanel("ccs/XueWeiItemChangeNode.csb") {
    closeOn("btn_back");
    showYbIn("lbl_balance");
    onClick("btn_change", [this] { convert(); });
    wire({"img_item", kKinds, "ccs/res/xuewei/ldzh-xuanzekuang.png", &PillConversion::from});
    wire({"img_select", kKinds, "ccs/res/xuewei/ldzh-gou.png", &PillConversion::to});
    wire({"img_num", kAmounts, "ccs/res/xuewei/ldzh-numxuanzekuang.png", &PillConversion::amount});
}

void GameXueWeiItemChange::wire(const ChoiceRow& row) {
    // The row is captured by value because wire is handed a temporary; its span points at the
    // constants above, which last. Cells count from 1 whatever the values are: img_num3 stands for
    // 50.
    for (int cell = 1; const int value : row.values)
        find(fmt::format("{}{}", row.cellName, cell++)).onTap([this, row, value] { choose(row, value); });
}

void GameXueWeiItemChange::choose(const ChoiceRow& row, int value) {
    order_.*row.choice = value;
    // Redraws the whole row, which clears the former mark without having to remember where it was.
    for (int cell = 1; const int each : row.values)
        setPicture(fmt::format("{}{}", row.cellName, cell++), each == value ? row.mark : kNoMark);
    setText("lbl_price", std::to_string(order_.price()));
}

void GameXueWeiItemChange::showCounts() {
    for (const int kind : kKinds) {
        const ConsumableStack* pills = game().getShopItem(acupointPill(kind));
        // A pill the player has no stack of shows a blank, not 0.
        setText(fmt::format("lbl_itemNum{}", kind), pills ? std::to_string(pills->cnt) : "");
    }
}

void GameXueWeiItemChange::convert() {
    // Nothing is sent for an order that fails this local check, and order_ keeps its choices so
    // that the player can correct them.
    if (const auto refusal = checkConversion(game().user, mSerData->data.yb, order_)) return explain(*refusal);
    const Params order{{"from", order_.from}, {"to", order_.to}, {"amount", order_.amount}};
    web().spend(game(), ybCharge(order_.price(), std::string(kConversion), order),
                [self = weakSelf<GameXueWeiItemChange>()](const Reply&, const std::any& converted) {
                    const auto screen = self.lock();
                    if (screen && converted.has_value()) screen->showCounts();
                });
}

void GameXueWeiItemChange::settleSpends(WebService& web) {
    web.settleWith(std::string(kConversion), receiveConversion);
}

}  // namespace tovrane
