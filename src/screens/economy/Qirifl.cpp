/*
 * Draws the sign-in calendar and books its gift. `onRefresh` marks the days from `signInProgress`
 * and shows today's prizes through `refreshAward`, which a press on a day's picture also calls, as
 * a preview that claims nothing. The claim goes through the base class, and `settleQiriGift`
 * grants what the service names.
 */
#include "screens/economy/Qirifl.h"

#include <array>

#include <fmt/core.h>

#include "core/Globals.h"
#include "core/web/Reply.h"
#include "model/rules/Gifts.h"
#include "model/rules/Prices.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

// `item1` is the coin prize, so equipment starts at `item2`.
constexpr std::array kEquipmentSlots{"item2", "item3"};
constexpr std::array kAwardSlots{"item1", "item2", "item3"};
/// From one prize's middle to the next.
constexpr float kAwardPitch = 190;

void showEquipment(Node& slot, const EquipRow& row) {
    slot.show();
    slot.find<Sprite>("img_item").setPicture(fmt::format("image/icon/{}.png", row.image));
    slot.find<Label>("lbl_name").setText(row.name);
}

}  // namespace

/// The prizes shown stand side by side in the middle of their well, however few they are.
void Qirifl::centreAwards() {
    std::vector<Node*> shown;
    for (const char* slot : kAwardSlots) {
        if (Node& award = find(slot); award.visible()) shown.push_back(&award);
    }
    // Three prizes stand at -190, 0 and 190, two at -95 and 95, and one at 0. `std::ssize` is
    // signed, so with none shown the subtraction gives -1 and does not wrap, and the loop places
    // nothing.
    const float first = -kAwardPitch * static_cast<float>(std::ssize(shown) - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->setX(first + kAwardPitch * static_cast<float>(i));
}

Qirifl::Qirifl() : GiftCalendar("ccs/qiriNode.csb") {
    onClick("btn_lingqu", [this] { requestGetQiriGift(); });
    for (int day = 1; day <= kCalendarDays; ++day) onClick(ofDay("img_item", day), [this, day] { refreshAward(day); });
}

void Qirifl::onRefresh() {
    const CalendarProgress progress = signInProgress(mSerData->data);
    for (int day = 1; day <= kCalendarDays; ++day) {
        find(ofDay("day", day)).setVisible(progress.isOpen(day));
        find(ofDay("sp_day", day)).setVisible(progress.isClaimed(day));
    }
    find("btn_lingqu").setVisible(!progress.fetched);
    find("lbl_fetched").setVisible(progress.fetched);
    refreshAward(progress.today);
}

void Qirifl::refreshAward(int day) {
    // All slots are hidden first, because the day shown before may have had more prizes. A day
    // without a row ends with them hidden.
    find("item1").hide();
    for (const char* slot : kEquipmentSlots) find(slot).hide();
    const GameTemplate& tables = gamedata::data();
    const QdRow* row = tables.qd.find(day);
    if (!row) return;

    setText("lbl_day", fmt::format("第{}天奖励", day));
    // A day without coins hides the slot, which also takes it out of the centring.
    find("item1").setVisible(row->gold > 0);
    setText("item1/lbl_num", fmt::format("x{}", row->gold));
    const std::vector<int> ids = row->equipIds();
    // The smaller count is the bound: one id leaves `item3` hidden, and a third id has no slot to
    // show it.
    for (std::size_t i = 0; i < std::min(ids.size(), kEquipmentSlots.size()); ++i)
        showEquipment(find(kEquipmentSlots[i]), tables.equip.at(ids[i]));
    // Comes last, since it counts the slots that are visible by now.
    centreAwards();
}

void Qirifl::requestGetQiriGift() {
    claim("getQiriGift");
}

std::any settleQiriGift(GameData& game, const PendingSpend& /*spend*/, const Reply& reply) {
    if (!reply.ok()) return {};
    const auto gift = grantSignInGift(game, mSerData->data, context().tables, reply.data().integer("val"));
    // With no gift granted there is nothing to announce, so neither the event nor a tip follows.
    if (!gift) return {};
    if (gift->coins > 0) {
        fire(GameEvent::EVENT_REFRESH_GOLD);
        showTip(fmt::format("获得金币 {}", gift->coins));
    }
    for (const ItemPtr& item : gift->items) showTip(fmt::format("获得装备 {}x1", item->name));
    return {};
}

}  // namespace tovrane
