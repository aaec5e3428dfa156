/*
 * Offers two kinds of draw. A coin draw is rolled on the device at once and returns its item or a
 * refusal. A premium draw is first charged by the service; `settleYbDraw` then rolls the items,
 * with or without this panel, and hands them back for the prize dialog.
 */
#include "screens/economy/GameLottery.h"

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/web/WebService.h"
#include "core/web/YbCharge.h"
#include "model/player/GameData.h"
#include "model/player/PendingSpend.h"
#include "platform/widgets/Button.h"
#include "screens/economy/DlgLotteryTip.h"
#include "screens/economy/EconomySettlers.h"

namespace tovrane {

namespace {

constexpr Color kLockedTint{128, 138, 135};
/// A coin draw below this tier is only announced by a tip.
constexpr int kRankWorthADialog = 5;

/// The layout numbers its draws from 1.
std::string controlOf(std::string_view stem, std::size_t index) {
    // Index 0 of the stem "btn_gold" gives "btn_gold1".
    return fmt::format("{}{}", stem, index + 1);
}

std::string wonText(const EquipItem& item) {
    return fmt::format("获得{}级装备【{}】", item.rank, item.name);
}

void refuse(DrawRefusal refusal) {
    switch (refusal) {
        // Lack of coins is the one refusal that also opens a dialog after its tip.
        case DrawRefusal::TooFewCoins: showTip("所持金不足。"); return mUIManager->showChargeTipDialog();
        case DrawRefusal::TooFewYb: return showTip("元宝不足。");
        case DrawRefusal::NoRoom: return showTip("没有足够的装备格");
    }
}

}  // namespace

GameLottery::GameLottery() : GamePanel("ccs/LotteryNode.csb") {
    closeOn("btn_back");
    showCoinsIn("lbl_gold");
    showYbIn("lbl_myyb");
    for (std::size_t i = 0; i < kCoinDraws.size(); ++i) {
        // Coin prices are constants and are written once here; premium prices depend on the
        // player's state, so `onInit` writes them.
        setText(controlOf("lbl_gold", i), std::to_string(kCoinDraws[i].price));
        onClick(controlOf("btn_gold", i), [this, i] { onClickGoldBuy(kCoinDraws[i]); });
    }
    for (std::size_t i = 0; i < kYbDraws.size(); ++i)
        onClick(controlOf("btn_yb", i), [this, i] { onClickYbBuy(kYbDraws[i]); });
}

void GameLottery::onInit() {
    const bool open = ybDrawsAreOpen(game());
    Node& section = find("node_yb");
    section.setColor(open ? kWhite : kLockedTint);
    section.setGray(!open);
    find("sp_noopen").setVisible(!open);

    for (std::size_t i = 0; i < kYbDraws.size(); ++i) {
        find<Button>(controlOf("btn_yb", i)).setEnabled(open);
        // The full price is added only when the two differ: 80 against a full 100 reads
        // "80(原价100)", while 100 against 100 reads "100".
        const int price = priceOf(kYbDraws[i], *mSerData);
        const int fullPrice = kYbDraws[i].fullPrice;
        setText(controlOf("lbl_yb", i),
                price == fullPrice ? std::to_string(price) : fmt::format("{}(原价{})", price, fullPrice));
    }
}

void GameLottery::onClickGoldBuy(const CoinDraw& draw) {
    const auto result = drawForCoins(game(), context(), draw);
    // Leaves before the event, sound and tips, which all announce a completed draw.
    if (const auto* refusal = std::get_if<DrawRefusal>(&result)) return refuse(*refusal);

    const ItemPtr& item = std::get<ItemPtr>(result);
    fire(GameEvent::EVENT_REFRESH_GOLD);
    playEffect("God_sword1");
    showTip(fmt::format("消耗金币 -{} {}", draw.price, wonText(*item)));
    if (item->rank >= kRankWorthADialog) showPrizes({item});
}

void GameLottery::onClickYbBuy(const YbDraw& draw) {
    // Checked before the spend is sent, so that a draw refused here costs nothing.
    if (const auto refusal = checkYbDraw(game(), *mSerData, draw)) return refuse(*refusal);

    // The reply rolls the draw that was paid for, whichever button has been pressed since.
    web().spend(game(),
                {.action = "costyb",
                 .params = {{"cost", priceOf(draw, *mSerData)}, web().deviceTime()},
                 .purpose = std::string(kYbDrawPurpose),
                 .goods = {{"items", draw.items}}},
                [self = weakSelf<GameLottery>()](const Reply&, const std::any& settled) {
                    // The pointer form of `any_cast` gives null for an empty `settled`, so an
                    // unsettled charge opens no dialog.
                    const auto* won = std::any_cast<ItemList>(&settled);
                    if (const auto panel = self.lock(); panel && won && !won->empty()) panel->showPrizes(*won);
                });
}

std::any settleYbDraw(GameData& game, const PendingSpend& spend, const Reply& reply) {
    // No amount taken means no roll: items are created only after the charge is confirmed.
    const std::optional<double> taken = bookYbTaken(reply);
    if (!taken) return {};
    // The number of items was stored in the spend's `goods` when it was sent, so the roll needs
    // nothing from the panel. The price is 0 here because the charge is already booked.
    const ItemList won =
        rollYbDraw(game, context(), {.fullPrice = 0, .items = static_cast<int>(spendNumber(spend.goods, "items"))});

    playEffect("God_sword1");
    showTip("花费元宝 -" + numberText(*taken));
    for (const ItemPtr& item : won) showTip(wonText(*item));
    return won;
}

void GameLottery::showPrizes(const ItemList& items) {
    // The dialog gets copies, so it does not share item objects with the caller's list.
    add<DlgLotteryTip>(deepCopy(items));
}

}  // namespace tovrane
