#include "screens/economy/GameBank.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/web/WebService.h"
#include "model/rules/Prices.h"

namespace tovrane {

struct GameBank::Info {
    explicit Info(const ReplyValue& data)
        : activityId(data["activity"].integer("id")),
          start(data["activity"].time("start")),
          end(data["activity"].time("end")),
          curTime(data.time("curTime")),
          stake(data["activity"].number("value1")),
          dailyReturn(data["activity"].number("value2")) {
        if (data.isEmpty("bank")) return;
        claimsLeft = data["bank"].integer("d");
        due = !data["bank"]["can"].isNull() && data["bank"].number("can") > 0;
        invested = claimsLeft != 0 || !due;
    }

    int activityId;
    UnixTime start, end, curTime;
    double stake, dailyReturn;
    /// An investment still counts on the day of its last claim.
    bool invested = false;
    int claimsLeft = 0;
    /// Nothing has been claimed today.
    bool due = false;
};

GameBank::GameBank() : GamePanel("ccs/BankNode.csb") {
    closeOn("btn_back");
    showYbIn("lbl_myyb");
    onClick("btn_lingqu", [this] { requestGetBankAward(); });
}

std::string GameBank::calLeftTime(UnixTime seconds) {
    constexpr std::array<std::pair<UnixTime, std::string_view>, 4> kUnits{
        {{86400, "天"}, {3600, "时"}, {60, "分"}, {1, "秒"}}};

    if (seconds <= 0) return "活动已结束";
    std::string text;
    for (const auto& [length, name] : kUnits) {
        if (seconds >= length || !text.empty()) text += fmt::format("{}{}", seconds / length, name);
        seconds %= length;
    }
    return text;
}

void GameBank::requestGetBankInfo() {
    web().get("getBankInfo", {}, whileAlive([this](const Reply& reply) {
                  if (!reply.ok()) return;
                  const Info info(reply.data());
                  find("Node_1").setVisible(!info.invested);
                  find("Node_2").setVisible(info.invested);
                  if (info.invested) return showInvestment(info);
                  showOffer(info);
              }));
}

void GameBank::showOffer(const Info& info) {
    find("btn_grab").hide();
    if (info.curTime < info.start) return setText("lbl_lefttime", "活动未开始");
    if (info.curTime > info.end) return setText("lbl_lefttime", "活动已结束");

    setText("lbl_lefttime", "剩余：" + calLeftTime(info.end - info.curTime));
    setText("lbl_invest", numberText(info.stake));
    setText("lbl_curget", numberText(info.stake));
    setText("lbl_perget", numberText(info.dailyReturn));
    find("btn_grab").show();
    onClick("btn_grab", [this, info] { requestGrap(info.activityId, info.stake); });
}

void GameBank::showInvestment(const Info& info) {
    setText("lbl_yb", numberText(info.claimsLeft == kBankClaims ? info.stake : info.dailyReturn));
    setText("lbl_leftday", std::to_string(info.claimsLeft));
    const bool claimable = info.due && info.claimsLeft > 0;
    find("btn_lingqu").setVisible(claimable);
    find("node_claimed").setVisible(!claimable);
}

void GameBank::requestGrap(int activityId, double stake) {
    if (stake == 0) return;
    if (mSerData->data.yb < stake) return showTip("元宝不足");

    web().get("grap", {{"pid", activityId}}, [self = weakSelf<GameBank>()](const Reply& reply) {
        if (!reply.ok()) return;
        const double cost = reply.data().number("cost");
        mSerData->data.yb -= cost;
        showTip("消耗元宝 -" + numberText(cost));
        fire(GameEvent::EVENT_REFRESH_GOLD);
        if (const auto bank = self.lock()) {
            bank->find("btn_grab").hide();
            bank->requestGetBankInfo();
        }
    });
}

void GameBank::requestGetBankAward() {
    web().get("getBankAward", {}, [self = weakSelf<GameBank>()](const Reply& reply) {
        if (!reply.ok()) return;
        const double paid = reply.data().number("yb");
        mSerData->data.yb += paid;
        showTip("获得元宝 +" + numberText(paid));
        fire(GameEvent::EVENT_REFRESH_GOLD);
        if (const auto bank = self.lock()) bank->requestGetBankInfo();
    });
}

}  // namespace tovrane
