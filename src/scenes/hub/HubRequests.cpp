#include "scenes/hub/HubRequests.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/TimeManager.h"
#include "core/web/WebService.h"
#include "model/player/GameData.h"
#include "model/rules/Grants.h"
#include "screens/economy/DailyTask.h"

namespace tovrane {

namespace {

struct NewGrants {
    std::vector<Grant> grants;
    /// The number of the last one.
    std::int64_t last;
    /// The premium currency among them that the service has counted in a login's record already.
    double countedYb = 0;
};

/// The grants that this state does not hold yet. One without a number comes from a service that sends each grant
/// only once, and is always new.
NewGrants readNewGrants(const ReplyValue& data, std::int64_t lastPaid) {
    NewGrants fresh{.last = lastPaid};
    for (const ReplyValue& record : data.list()) {
        const std::int64_t number = record["id"].isNull() ? 0 : record.whole("id");
        const Grant grant{static_cast<Grant::Kind>(record.integer("productId")), record.number("gp"),
                          record.number("yb")};
        const bool isCounted = !record["again"].isNull() && record.number("again") != 0;
        if (number != 0 && number <= lastPaid) continue;
        fresh.grants.push_back(grant);
        fresh.last = std::max(fresh.last, number);
        const bool paysYb = grant.productId == Grant::Kind::Yb || grant.productId == Grant::Kind::LadderReward;
        if (isCounted && paysYb && grant.yb > 0) fresh.countedYb += grant.yb;
    }
    return fresh;
}

void announce(const GrantReceipt::Line& line) {
    const auto& [productId, gp, yb] = line.grant;
    switch (productId) {
        case Grant::Kind::Referral: return showTip("获得推荐奖励");
        case Grant::Kind::Yb: return showTip(fmt::format("回馈老玩家，赠送{}元宝", numberText(yb)));
        case Grant::Kind::Equipment:
            for (const ItemPtr& item : line.items) showTip(fmt::format("GM回馈老玩家，获得装备【{}】", item->name));
            return;
        case Grant::Kind::LadderReward:
            if (yb > 0) showTip("比武台奖励元宝 " + numberText(yb));
            if (gp > 0) showTip("比武台奖励铜币 " + numberText(gp));
            return;
    }
}

}  // namespace

void requestGetChargeGold(GameData& game) {
    // The service forgets only the grants that a save holds, so that none is lost with its reply or before the save.
    web().get("getChargeGold", {{"paid", game.last_grant_paid}}, [&game](const Reply& reply) {
        if (!reply.ok()) return;
        const NewGrants fresh = readNewGrants(reply.data(), game.last_grant_paid);
        const GrantReceipt receipt = collectGrants(game, mSerData->data, mGameWorld->getTempData(), fresh.grants);
        mSerData->data.yb -= fresh.countedYb;
        game.last_grant_paid = fresh.last;
        game.save();

        for (const GrantReceipt::Line& line : receipt.lines) announce(line);
        if (receipt.coins > 0) showTip("获得金币 +" + numberText(receipt.coins));
        fire(GameEvent::EVENT_REFRESH_GOLD);
    });
}

void refreshDailyTask(GameData& game) {
    if (beginNewDay(game, mSerData->data)) return game.save();

    const TimeManager& clock = mGameWorld->getTimeManager();
    const std::optional<DailyRecord>& record = mSerData->data.daily_task;
    if (!record || !clock.isSynchronised() || localDay(record->ts) == localDay(clock.serverSeconds())) return;
    requestGetDailyTask(game);
}

}  // namespace tovrane
