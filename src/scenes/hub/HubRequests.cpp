#include "scenes/hub/HubRequests.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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

std::vector<Grant> readGrants(const ReplyValue& data) {
    std::vector<Grant> grants;
    for (const ReplyValue& record : data.list()) {
        grants.push_back({.productId = static_cast<Grant::Kind>(record.integer("productId")),
                          .gp = record.number("gp"),
                          .yb = record.number("yb"),
                          .number = record["id"].isNull() ? 0 : record.whole("id"),
                          .isAgain = !record["again"].isNull() && record.number("again") != 0});
    }
    return grants;
}

/// The pieces of each name, in the order in which they came.
std::vector<std::pair<std::string, int>> countedByName(const ItemList& items) {
    std::vector<std::pair<std::string, int>> counted;
    for (const ItemPtr& item : items) {
        const auto same = std::ranges::find(counted, item->name, &std::pair<std::string, int>::first);
        if (same != counted.end())
            ++same->second;
        else
            counted.emplace_back(item->name, 1);
    }
    return counted;
}

/// One tip for each kind that a page brought, with its amounts summed, so that a page of grants does not bury the hub.
void announce(const GrantReceipt::Line& line) {
    switch (line.kind) {
        case Grant::Kind::Referral: return showTip("获得推荐奖励");
        case Grant::Kind::Yb: return showTip(fmt::format("回馈老玩家，赠送{}元宝", numberText(line.yb)));
        case Grant::Kind::Equipment:
            for (const auto& [name, count] : countedByName(line.items))
                showTip(
                    fmt::format("GM回馈老玩家，获得装备【{}】{}", name, count > 1 ? fmt::format("×{}", count) : ""));
            return;
        case Grant::Kind::LadderReward:
            if (line.yb > 0) showTip("比武台奖励元宝 " + numberText(line.yb));
            if (line.gp > 0) showTip("比武台奖励铜币 " + numberText(line.gp));
            return;
    }
}

void askForGrants(GameData& game) {
    // The service forgets only the grants that a save holds, so that none is lost with its reply or before the save.
    // No overlay: the hub stays in the player's hands while the pages come.
    web().get(
        "getChargeGold", {{"paid", game.last_grant_paid}},
        [&game](const Reply& reply) {
            if (!reply.ok()) return;
            const std::int64_t saved = game.last_grant_paid;
            const GrantReceipt receipt =
                collectGrants(game, mSerData->data, mGameWorld->getTempData(), readGrants(reply.data()));
            game.save();

            for (const GrantReceipt::Line& line : receipt.lines) announce(line);
            if (receipt.coins > 0) showTip("获得金币 +" + numberText(receipt.coins));
            fire(GameEvent::EVENT_REFRESH_GOLD);
            // A reply lists a page of them. The next is asked for with what this one paid, now that it is saved; a page
            // that paid nothing new would only be sent again.
            const bool hasMore = !reply.body()["more"].isNull() && reply.body().number("more") != 0;
            if (hasMore && game.last_grant_paid > saved) requestGetChargeGold(game);
        },
        Overlay::None);
}

}  // namespace

void requestGetChargeGold(GameData& game) {
    // A second request for a page, from a hub entered while the first was under way, would find its premium currency
    // listed as sent before, and the first one's answer would then pay nothing.
    if (!web().isUnderWay("getChargeGold")) askForGrants(game);
}

void refreshDailyTask(GameData& game) {
    if (beginNewDay(game, mSerData->data)) return game.save();

    const TimeManager& clock = mGameWorld->getTimeManager();
    const std::optional<DailyRecord>& record = mSerData->data.daily_task;
    if (!record || !clock.isSynchronised() || localDay(record->ts) == localDay(clock.serverSeconds())) return;
    requestGetDailyTask(game);
}

}  // namespace tovrane
