/*
 * Trades a welfare code for coins and premium currency. `requestJoinQQ` checks the length and
 * sends the code, `settleWelfare` books the reward or tells why there is none, and `onRefresh`
 * swaps the entry for the claimed view once `qqfl` is positive.
 */
#include "screens/economy/QQqunfl.h"

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/NativeShell.h"
#include "core/web/WebService.h"
#include "model/player/GameData.h"
#include "model/rules/Gifts.h"
#include "model/rules/Prices.h"
#include "platform/widgets/TextField.h"

namespace tovrane {
namespace {

constexpr int kClaimedBefore = -1;

}  // namespace

std::any settleWelfare(GameData& game, const PendingSpend& /*spend*/, const Reply& reply) {
    // Tested before the general refusal, so that a second claim is not reported as a mistyped
    // code.
    if (reply.is(kClaimedBefore)) {
        showTip("你已领取");
        return {};
    }
    if (!reply.ok()) {
        showTip("福利码输入错误，请仔细核对");
        return {};
    }

    const double coins = reply.data().number("gp");
    const double yb = reply.data().number("yb");
    grantWelfare(game, mSerData->data, coins, yb);
    showTip(fmt::format("恭喜你获得铜币 +{} 元宝 +{}", numberText(coins), numberText(yb)));
    fire(GameEvent::EVENT_REFRESH_GOLD);
    return {};
}

QQqunfl::QQqunfl() : GamePanel("ccs/QQflNode.csb") {
    closeOn("btn_back");
    onClick("btn_join", nativeShell::joinChatGroup);
    // The code is tidied before its length is checked, so the check sees what would be sent.
    onClick("btn_ok", [this] { requestJoinQQ(tidyCode(find<TextField>("txf_code").text())); });
    if (const std::string_view group = nativeShell::chatGroupNumber(); !group.empty())
        setText("lbl_num", std::string(group));
}

void QQqunfl::onRefresh() {
    if (mSerData->data.qqfl <= 0) return;
    find("node_input").hide();
    find("node_claimed").show();
    find("btn_join").setX(0);
}

void QQqunfl::requestJoinQQ(const std::string& code) {
    // `size` counts bytes, so a Chinese character in UTF-8 counts as three. A wrong length is told
    // at once, without a request.
    if (code.size() != kWelfareCodeLength) return showTip("福利码长度不对");

    // The redraw runs after a refusal too, where it changes nothing while `qqfl` is still 0.
    web().spend(game(), {.action = "getJoinQQfl", .params = {{"code", code}}},
                [redraw = whileAlive([this] { onRefresh(); })](const Reply&, const std::any&) { redraw(); });
}

}  // namespace tovrane
