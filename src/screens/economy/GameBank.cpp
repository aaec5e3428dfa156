/*
 * Shows either the offer or the running investment, as decided by each `getBankInfo` reply; the
 * panel stores no bank state of its own. Deposits and claims go out as spends, whose settlers book
 * the confirmed amount in `mSerData->data`. The panel then asks for the info again instead of
 * working out the new state itself.
 */
#include "screens/economy/GameBank.h"

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/web/WebService.h"
#include "model/rules/Bank.h"

namespace tovrane {

namespace {

// `now` is taken from the reply like `start` and `end`, so the time left does not depend on the
// device's clock.
BankState readBank(const ReplyValue& data) {
    const ReplyValue activity = data["activity"];
    BankState bank{.activityId = activity.integer("id"),
                   .start = activity.time("start"),
                   .end = activity.time("end"),
                   .now = data.time("curTime"),
                   .stake = activity.number("value1"),
                   .dailyReturn = activity.number("value2")};
    // Without a bank record, `investment` stays unset.
    if (data.isEmpty("bank")) return bank;
    const ReplyValue record = data["bank"];
    // A null `can` means not due, just as 0 does; it is tested first so that it is never read as a
    // number.
    bank.investment = BankState::Investment{.claimsLeft = record.integer("d"),
                                            .due = !record["can"].isNull() && record.number("can") > 0};
    return bank;
}

/// Books the amount that a confirmed reply names, announces it, and returns it.
std::any bookAmount(const Reply& reply, std::string_view field, void (*book)(ServerRecord&, double),
                    std::string_view tip) {
    // The empty result tells the panel's handler that nothing was booked.
    if (!reply.ok()) return {};
    const double amount = reply.data().number(field);
    // Booked before the event fires, so that listeners find the new balance.
    book(mSerData->data, amount);
    showTip(std::string(tip) + numberText(amount));
    fire(GameEvent::EVENT_REFRESH_GOLD);
    return amount;
}

}  // namespace

GameBank::GameBank() : GamePanel("ccs/BankNode.csb") {
    closeOn("btn_back");
    showYbIn("lbl_myyb");
    onClick("btn_lingqu", [this] { requestGetBankAward(); });
}

void GameBank::requestGetBankInfo() {
    web().get("getBankInfo", {}, whileAlive([this](const Reply& reply) {
                  if (!reply.ok()) return;
                  const BankState bank = readBank(reply.data());
                  find("Node_1").setVisible(!isInvested(bank));
                  find("Node_2").setVisible(isInvested(bank));
                  if (isInvested(bank)) return showInvestment(bank);
                  showOffer(bank);
              }));
}

void GameBank::showOffer(const BankState& bank) {
    // Hidden first, so that the two early returns below leave no button for an offer that is not
    // open.
    find("btn_grab").hide();
    switch (offerOf(bank)) {
        case BankOffer::NotYet: return setText("lbl_lefttime", "活动未开始");
        case BankOffer::Over: return setText("lbl_lefttime", "活动已结束");
        case BankOffer::Open: break;
    }

    setText("lbl_lefttime", "剩余：" + timeLeftText(bank.end - bank.now));
    setText("lbl_invest", numberText(bank.stake));
    setText("lbl_curget", numberText(bank.stake));
    setText("lbl_perget", numberText(bank.dailyReturn));
    find("btn_grab").show();
    // `bank` is captured by value because the caller's copy ends with its reply handler.
    onClick("btn_grab", [this, bank] { requestGrap(bank); });
}

// Reads `investment` unchecked, so it may be called only for a bank that `isInvested` accepts.
void GameBank::showInvestment(const BankState& bank) {
    setText("lbl_yb", numberText(nextClaim(bank)));
    setText("lbl_leftday", std::to_string(bank.investment->claimsLeft));
    find("btn_lingqu").setVisible(canClaim(bank));
    find("node_claimed").setVisible(!canClaim(bank));
}

void GameBank::requestGrap(const BankState& bank) {
    // Only a lack of currency is explained; another refusal ends the tap without a tip.
    if (const auto refusal = checkDeposit(mSerData->data, bank)) {
        if (*refusal == DepositRefusal::TooFewYb) showTip("元宝不足");
        return;
    }

    web().spend(game(), {.action = "grap", .params = {{"pid", bank.activityId}}},
                [self = weakSelf<GameBank>()](const Reply&, const std::any& settled) {
                    // Empty when `settleGrap` booked nothing; the offer and its button then stay
                    // as they are.
                    if (!settled.has_value()) return;
                    if (const auto screen = self.lock()) {
                        // Hidden at once, as the fresh info is still on its way and the button
                        // would allow a second deposit until then.
                        screen->find("btn_grab").hide();
                        screen->requestGetBankInfo();
                    }
                });
}

void GameBank::requestGetBankAward() {
    web().spend(game(), {.action = "getBankAward"},
                [self = weakSelf<GameBank>()](const Reply&, const std::any& settled) {
                    // The claim is booked by its settler even if the screen has closed; only the
                    // reload needs the screen.
                    if (const auto screen = self.lock(); screen && settled.has_value()) screen->requestGetBankInfo();
                });
}

std::any settleGrap(GameData& /*game*/, const PendingSpend& /*spend*/, const Reply& reply) {
    return bookAmount(reply, "cost", bookDeposit, "消耗元宝 -");
}

std::any settleGetBankAward(GameData& /*game*/, const PendingSpend& /*spend*/, const Reply& reply) {
    return bookAmount(reply, "yb", bookClaim, "获得元宝 +");
}

}  // namespace tovrane
