/*
 * Carries a ladder challenge from the button to the battle. `requestLadderFight` asks for an
 * approval, `settleLadderFight` records it in `owed_ladder_fight`, and `fightOwed` fetches the
 * opponent or, for a robot, goes straight on to `beginOwedFight`. A refusal leads to
 * `offerChallenge`, whose purchase leads back to `requestLadderFight`. Replies may come late, so
 * `freeHost` is asked again after each of them before a fight goes on.
 */
#include "screens/economy/LadderRequests.h"

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/BaseScene.h"
#include "core/Globals.h"
#include "core/web/WebService.h"
#include "model/player/GameData.h"
#include "model/player/Server.h"
#include "model/rules/Prices.h"
#include "model/save/Encoding.h"
#include "screens/economy/LadderHost.h"

namespace tovrane {
namespace {

/// Null unless a fight for `target` could start now.
LadderHost* freeHost(const LadderTarget& target) {
    if (!target.screen.lock()) return nullptr;
    // The cast gives null when the running scene holds no ladder fights, which counts the same as
    // a busy host.
    auto* host = dynamic_cast<LadderHost*>(&BaseScene::running());
    return host && host->canFightLadder() ? host : nullptr;
}

/// Begins the battle of the approval that the save holds.
void beginOwedFight(GameData& game, LadderHost& host, const LadderChallenge& challenge) {
    // Cleared and saved before the battle starts, so a game that stops in mid-battle does not find
    // the approval in its save again.
    game.owed_ladder_fight.reset();
    game.save();
    host.fightLadder(challenge);
}

// Needs a target with a `uid`, which `fightOwed` checks before it calls.
void requestOpponent(GameData& game, const LadderTarget& target) {
    web().get("getLadderUser", {{"u", *target.uid}}, [&game, target](const Reply& reply) {
        LadderHost* host = freeHost(target);
        // The approval stays owed here, so the next press can use it without asking for another.
        if (!host) return;
        const ReplyValue data = reply.data();
        // A reply without equipment or hero, or one that does not unpack into a snapshot, is
        // treated as an opponent who has gone.
        const bool isPlayable = reply.ok() && !data["equips"].isNull() && !data["charId"].isNull();
        const std::optional<PlayerSnapshot> info = isPlayable ? unserializeSnapshot(data.json()) : std::nullopt;
        if (!info) return keepLadderFightForAnotherOpponent(game);
        beginOwedFight(game, *host, {target.rank, info});
    });
}

/// The approval that the save holds, against `target`, once its holder is known.
void fightOwed(GameData& game, const LadderTarget& target) {
    if (target.uid) return requestOpponent(game, target);
    if (LadderHost* host = freeHost(target)) beginOwedFight(game, *host, {.rank = target.rank});
}

Params goodsOf(const LadderTarget& target) {
    Params goods{{"rank", target.rank}};
    if (target.uid) goods.emplace_back("uid", *target.uid);
    return goods;
}

void offerChallenge(GameData& game, const LadderTarget& target, int buycnt) {
    const int price = ladderChallengePrice(buycnt);
    const auto buy = [=, &game] {
        if (!mayBuyLadderChallenge(buycnt)) return showTip("挑战次数已达上限，提升vip可增加次数");
        // The balance is read when the player confirms, not when the offer opens, as it may have
        // changed in between.
        if (mSerData->data.yb < price) return;
        web().spend(game, {.action = "buyMyLadderInfo"}, [&game, target](const Reply&, const std::any& settled) {
            // A refused purchase settles to an empty `any`. A booked one holds a double, so even a
            // price of 0 counts as paid.
            if (settled.has_value() && freeHost(target)) requestLadderFight(game, target);
        });
    };
    mUIManager->showCommonTip(buy, "", fmt::format("今日挑战次数已用完,是否\n花费{}元宝继续挑战？", price));
}

}  // namespace

void requestLadderFight(GameData& game, const LadderTarget& target) {
    // The service keeps an approval open until a win is uploaded, so one that no battle has used serves this fight.
    if (game.owed_ladder_fight) {
        // The approval follows the latest choice: one owed for rank 5 becomes one for rank 8 when
        // the player presses rank 8.
        game.owed_ladder_fight = OwedLadderFight{target.rank, target.uid};
        return fightOwed(game, target);
    }
    web().spend(game, {.action = "fightLadder", .params = {web().deviceTime()}, .goods = goodsOf(target)},
                [&game, target](const Reply& reply, const std::any&) {
                    // The settler records the approval apart from this handler, so leaving here
                    // does not drop it.
                    if (!freeHost(target)) return;
                    if (!reply.ok()) return offerChallenge(game, target, reply.data().integer("buycnt"));
                    fightOwed(game, target);
                });
}

void keepLadderFightForAnotherOpponent(GameData& game) {
    // An empty record still counts as an approval in `requestLadderFight`, but no longer names the
    // old opponent.
    game.owed_ladder_fight = OwedLadderFight{};
    game.save();
    showTip("对手已离开原位，本次挑战可另选对手");
}

std::any settleLadderFight(GameData& game, const PendingSpend& spend, const Reply& reply) {
    if (!reply.ok()) return {};
    // A spend saved before its target was kept with it leaves the approval for any opponent.
    OwedLadderFight owed{.rank = static_cast<int>(spendNumber(spend.goods, "rank"))};
    // `goodsOf` leaves out "uid" for a robot, so the number is read only where there is one.
    if (!spendValue(spend.goods, "uid").empty()) owed.uid = static_cast<std::int64_t>(spendNumber(spend.goods, "uid"));
    game.owed_ladder_fight = owed;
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
    // The balance changes before the event fires, so listeners that read it see the new amount.
    mSerData->data.yb -= costyb;
    showTip("消耗元宝 " + numberText(costyb));
    fire(GameEvent::EVENT_REFRESH_GOLD);
    return costyb;
}

}  // namespace tovrane
