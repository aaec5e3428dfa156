/*
 * Draws the newbie calendar and books its gift. `onRefresh` sets each day's button from
 * `newbieProgress`, a press claims through the base class, and `settleXsGift` grants the gift and
 * announces it by kind.
 */
#include "screens/economy/Xinshoufl.h"

#include <fmt/core.h>

#include "core/Globals.h"
#include "model/player/PendingSpend.h"
#include "model/rules/Gifts.h"
#include "model/rules/Prices.h"
#include "platform/widgets/Button.h"

namespace tovrane {

Xinshoufl::Xinshoufl() : GiftCalendar("ccs/xinshouNode.csb") {
    // The handler does not take the day of its button, as the claim reads the current one from
    // `gift_xs`. `onRefresh` disables the buttons of days that are not open.
    for (int day = 1; day <= kCalendarDays; ++day) onClick(ofDay("Button_", day), [this] { requestGetXsGift(); });
}

void Xinshoufl::onRefresh() {
    const CalendarProgress progress = newbieProgress(mSerData->data);
    for (int day = 1; day <= kCalendarDays; ++day) {
        auto& button = find<Button>(ofDay("Button_", day));
        button.setEnabled(progress.isOpen(day));
        button.find("sp_open").setVisible(progress.isOpen(day));
        button.find("sp").setVisible(progress.isClaimed(day));
    }
}

void Xinshoufl::requestGetXsGift() {
    // The gift is the one of the day on which it was claimed, whenever the answer comes.
    claim("getXsGift", {{"day", mSerData->data.gift_xs}});
}

std::any settleXsGift(GameData& game, const PendingSpend& spend, const Reply& reply) {
    if (!reply.ok()) return {};
    // The day is read back from the goods that the claim stored, so a `gift_xs` that has moved on
    // since does not change the gift.
    const auto gift = grantNewbieGift(game, mSerData->data, static_cast<int>(spendNumber(spend.goods, "day")));
    if (!gift) return {};
    switch (gift->kind) {
        // Coins are the one kind here that fires the gold event, since the other two are not shown
        // as a balance.
        case NewbieGift::Kind::Coins:
            fire(GameEvent::EVENT_REFRESH_GOLD);
            showTip(fmt::format("获得金币 +{}", gift->coins));
            break;
        case NewbieGift::Kind::BattleSpeed: showTip("获得战斗速度x2"); break;
        case NewbieGift::Kind::Hero: showTip("获得角色(青银)"); break;
    }
    return {};
}

}  // namespace tovrane
