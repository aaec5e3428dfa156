#include "screens/economy/LadderRequests.h"

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/BaseScene.h"
#include "core/Globals.h"
#include "core/web/WebService.h"
#include "model/player/Server.h"
#include "model/rules/Prices.h"
#include "model/save/Encoding.h"
#include "screens/economy/LadderHost.h"

namespace tovrane {
namespace {

/// Null unless a fight for `target` could start now.
LadderHost* freeHost(const LadderTarget& target) {
    if (!target.screen.lock()) return nullptr;
    auto* host = dynamic_cast<LadderHost*>(&BaseScene::running());
    return host && host->canFightLadder() ? host : nullptr;
}

void requestOpponent(const LadderTarget& target) {
    web().get("getLadderUser", {{"u", *target.uid}}, [target](const Reply& reply) {
        const ReplyValue data = reply.data();
        if (!reply.ok() || data["equips"].isNull() || data["charId"].isNull()) return;
        const std::optional<PlayerSnapshot> info = unserializeSnapshot(data.json());
        if (LadderHost* host = freeHost(target); host && info) host->fightLadder({target.rank, info});
    });
}

void offerChallenge(GameData& game, const LadderTarget& target, int buycnt) {
    const int price = ladderChallengePrice(buycnt);
    const auto buy = [=, &game] {
        if (!mayBuyLadderChallenge(buycnt)) return showTip("挑战次数已达上限，提升vip可增加次数");
        if (mSerData->data.yb < price) return;
        web().spend(game, {.action = "buyMyLadderInfo"}, [&game, target](const Reply&, const std::any& settled) {
            if (settled.has_value() && freeHost(target)) requestLadderFight(game, target);
        });
    };
    mUIManager->showCommonTip(buy, "", fmt::format("今日挑战次数已用完,是否\n花费{}元宝继续挑战？", price));
}

}  // namespace

void requestLadderFight(GameData& game, const LadderTarget& target) {
    // An approval changes nothing of the player's own: it only lets the battle start, while the hub can hold it.
    web().spend(game, {.action = "fightLadder", .params = {web().deviceTime()}},
                [&game, target](const Reply& reply, const std::any&) {
                    LadderHost* host = freeHost(target);
                    if (!host) return;
                    if (!reply.ok()) return offerChallenge(game, target, reply.data().integer("buycnt"));
                    if (target.uid) return requestOpponent(target);
                    host->fightLadder({.rank = target.rank});
                });
}

std::any settleLadderFight(GameData& /*game*/, const PendingSpend& /*spend*/, const Reply& /*reply*/) {
    return {};
}

std::any settleLadderPurchase(GameData& /*game*/, const PendingSpend& /*spend*/, const Reply& reply) {
    if (!reply.ok()) return {};
    return payForLadderChallenge(reply.data());
}

bool mayBuyLadderChallenge(int buycnt) {
    return canBuyLadderChallenge(buycnt, mGameWorld->getServer().getBuyLadderCnt());
}

double payForLadderChallenge(const ReplyValue& data) {
    const double costyb = data.number("costyb");
    mSerData->data.yb -= costyb;
    showTip("消耗元宝 " + numberText(costyb));
    fire(GameEvent::EVENT_REFRESH_GOLD);
    return costyb;
}

}  // namespace tovrane
