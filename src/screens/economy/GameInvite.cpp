/*
 * Shows the player's own code and sends a friend's code as a spend. `settleInvitation` writes the
 * outcome to the account record, and `onRefresh` draws from that record alone, so it serves both
 * the opening and the answer.
 */
#include "screens/economy/GameInvite.h"

#include <fmt/core.h>

#include "core/Globals.h"
#include "core/web/WebService.h"
#include "model/rules/Gifts.h"
#include "model/rules/Prices.h"
#include "platform/widgets/TextField.h"

namespace tovrane {
namespace {

constexpr int kHasFriendAlready = 0;
constexpr int kNoSuchCode = -1;

}  // namespace

std::any settleInvitation(GameData& /*game*/, const PendingSpend& /*spend*/, const Reply& reply) {
    if (reply.is(kHasFriendAlready)) showTip("你已经邀请好友了，不能重复邀请。");
    if (reply.is(kNoSuchCode)) showTip(fmt::format("邀请码【{}】不存在", reply.data().text()));
    // A failure with neither code above ends here without a tip.
    if (!reply.ok()) return {};

    // The record changes before the event fires, so that listeners see the reward.
    acceptInvitation(mSerData->data, reply.data().text());
    fire(GameEvent::EVENT_REFRESH_GOLD);
    showTip(fmt::format("成功邀请，获得元宝 {}", kInvitationReward));
    return {};
}

GameInvite::GameInvite() : GamePanel("ccs/InviteNode.csb") {
    closeOn("btn_back");
    onClick("btn_input", [this] { find("node_input").show(); });
    onClick("btn_close", [this] { find("node_input").hide(); });
    onClick("btn_ok", [this] { sendCode(); });
    onClick("btn_fenxiang", [this] { find("node_fenxiang").show(); });
    find("node_fenxiang/bg").onTap([this] { find("node_fenxiang").hide(); });
}

void GameInvite::onRefresh() {
    const ServerRecord& account = mSerData->data;
    setText("lbl_mycode", account.invt_code);
    setText("lbl_invalcode", account.invt_code);
    // A stored friend's code means that the one invitation is used, so the controls for entering a
    // code disappear.
    if (account.friend_code.empty()) return;

    setText("lbl_hint", "已领取好友的邀请奖励");
    find("btn_input").hide();
    find("node_input").hide();
    find("btn_fenxiang").setX(0);
}

void GameInvite::sendCode() {
    // Tidied before the check, so that the code checked is exactly the code sent.
    const std::string code = tidyCode(find<TextField>("txf_code").text());
    if (const auto refusal = checkInvitation(mSerData->data, code))
        return showTip(refusal == InvitationRefusal::OwnCode ? "不可以邀请自己" : "邀请码长度不对");

    // Redraws whatever the answer: after a refusal `friend_code` is still empty and the input
    // stays available.
    web().spend(game(), {.action = "reqInvalCode1", .params = {{"code", code}}},
                [redraw = whileAlive([this] { onRefresh(); })](const Reply&, const std::any&) { redraw(); });
}

}  // namespace tovrane
