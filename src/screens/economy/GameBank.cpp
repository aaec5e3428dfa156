#include "screens/economy/GameBank.h"

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/web/WebService.h"
#include "model/rules/Bank.h"

namespace tovrane {

namespace {

BankState readBank(const ReplyValue& data) {
    const ReplyValue activity = data["activity"];
    BankState bank{.activityId = activity.integer("id"),
                   .start = activity.time("start"),
                   .end = activity.time("end"),
                   .now = data.time("curTime"),
                   .stake = activity.number("value1"),
                   .dailyReturn = activity.number("value2")};
    if (data.isEmpty("bank")) return bank;
    const ReplyValue record = data["bank"];
    bank.investment = BankState::Investment{.claimsLeft = record.integer("d"),
                                            .due = !record["can"].isNull() && record.number("can") > 0};
    return bank;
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
    onClick("btn_grab", [this, bank] { requestGrap(bank); });
}

void GameBank::showInvestment(const BankState& bank) {
    setText("lbl_yb", numberText(nextClaim(bank)));
    setText("lbl_leftday", std::to_string(bank.investment->claimsLeft));
    find("btn_lingqu").setVisible(canClaim(bank));
    find("node_claimed").setVisible(!canClaim(bank));
}

void GameBank::requestGrap(const BankState& bank) {
    if (const auto refusal = checkDeposit(mSerData->data, bank)) {
        if (*refusal == DepositRefusal::TooFewYb) showTip("元宝不足");
        return;
    }

    web().get("grap", {{"pid", bank.activityId}}, [self = weakSelf<GameBank>()](const Reply& reply) {
        if (!reply.ok()) return;
        const double cost = reply.data().number("cost");
        bookDeposit(mSerData->data, cost);
        showTip("消耗元宝 -" + numberText(cost));
        fire(GameEvent::EVENT_REFRESH_GOLD);
        if (const auto screen = self.lock()) {
            screen->find("btn_grab").hide();
            screen->requestGetBankInfo();
        }
    });
}

void GameBank::requestGetBankAward() {
    web().get("getBankAward", {}, [self = weakSelf<GameBank>()](const Reply& reply) {
        if (!reply.ok()) return;
        const double paid = reply.data().number("yb");
        bookClaim(mSerData->data, paid);
        showTip("获得元宝 +" + numberText(paid));
        fire(GameEvent::EVENT_REFRESH_GOLD);
        if (const auto screen = self.lock()) screen->requestGetBankInfo();
    });
}

}  // namespace tovrane
