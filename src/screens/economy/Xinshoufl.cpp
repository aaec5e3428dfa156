#include "screens/economy/Xinshoufl.h"

#include <fmt/core.h>

#include "core/Globals.h"
#include "model/rules/Gifts.h"
#include "model/rules/Prices.h"
#include "platform/widgets/Button.h"

namespace tovrane {
namespace {

void onRequestFinished(GameData& game, const Reply&) {
    const auto gift = grantNewbieGift(game, mSerData->data);
    if (!gift) return;
    switch (gift->kind) {
        case NewbieGift::Kind::Coins:
            fire(GameEvent::EVENT_REFRESH_GOLD);
            return showTip(fmt::format("获得金币 +{}", gift->coins));
        case NewbieGift::Kind::BattleSpeed: return showTip("获得战斗速度x2");
        case NewbieGift::Kind::Hero: return showTip("获得角色(青银)");
    }
}

}  // namespace

Xinshoufl::Xinshoufl() : GiftCalendar("ccs/xinshouNode.csb") {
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
    claim("getXsGift", onRequestFinished);
}

}  // namespace tovrane
