/*
 * Shows where the player stands in one achievement and claims its current step. Coin steps are
 * granted on the spot, whereas premium steps go to the service and are granted by
 * `settleUpAchieve` when it agrees. Both paths meet in `grant`, whose refresh event makes the open
 * rows scan their standing again and move on to the next step.
 */
#include "screens/economy/AchieveItem.h"

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/web/WebService.h"
#include "model/player/GameData.h"
#include "tables/GameTemplate.h"
#include "tables/TempData.h"

namespace tovrane {

namespace {

void grant(GameData& game, const AchievementRow& step) {
    // Marked, paid and saved before the event, because the rows redraw from the player's data as
    // soon as it fires.
    grantAchievement(game, mSerData->data, step);
    game.save();
    showTip(fmt::format("获得{} +{}", step.mtype == MoneyType::Premium ? "元宝" : "铜币", step.cost));
    fire(GameEvent::EVENT_REFRESH_GOLD);
}

}  // namespace

AchieveItem::AchieveItem(const Subject& subject, GameData& game)
    : LayoutNode("ccs/AchieveItemNode.csb"), subject_(subject), game_(game) {
    setText("lbl_subject", std::string(subject.caption));
    onRefresh();
    // Every claim is announced, so a row that was opened while one was under way follows it too.
    listen(GameEvent::EVENT_REFRESH_GOLD, [this] { onRefresh(); });
}

void AchieveItem::onRefresh() {
    using Status = AchievementStanding::Status;

    const AchievementStanding standing = scanAchievement(game_.user, subject_.type);
    const AchievementRow& step = standing.step;
    setText("lbl_name", step.name);
    // The unit is dropped on completion: a goal of 100 reads `100层` while open and `100`
    // afterwards.
    setText("lbl_goal", fmt::format("{}{}", step.num, standing.status == Status::Completed ? "" : subject_.unit));
    setText("lbl_cur", fmt::format("当前:{}{}", numberText(standing.counter), subject_.unit));
    setText("lbl_award", std::to_string(step.cost));
    setPicture("bg", step.mtype == MoneyType::Premium ? "ccs/res/achieve/yuanbaochengjiukuang.png"
                                                      : "ccs/res/achieve/tongbichengjiukuang.png");
    // Each of the three tests a different status, so at most one of them is visible.
    find("lbl_cur").setVisible(standing.status == Status::InProgress);
    find("btn_lingqu").setVisible(standing.status == Status::Claimable);
    find("img_limit").setVisible(standing.status == Status::Completed);
    // Bound on each redraw, because the step to be claimed changes after a grant.
    onClick("btn_lingqu", [this, &step] { fetchAward(step); });
}

void AchieveItem::fetchAward(const AchievementRow& step) {
    // A step whose cost is zero or less is neither granted nor sent.
    if (step.cost <= 0) return;
    if (step.mtype == MoneyType::Coins) grant(game_, step);
    if (step.mtype == MoneyType::Premium) requestAddAchieveYb(step);
}

void AchieveItem::requestAddAchieveYb(const AchievementRow& step) {
    // Nothing is marked or paid here; the row stays as it is until the reply is settled.
    web().spend(game_,
                {.action = "upAchieve", .params = {{"pid", step.id}, {"u", mSerData->data.id}, {"yb", step.cost}}});
}

std::any settleUpAchieve(GameData& game, const PendingSpend& /*spend*/, const Reply& reply) {
    // A refusal changes nothing, so the step can still be claimed.
    if (!reply.ok()) return {};
    // The grant follows the step that the reply names; every row redraws on the refresh.
    const int id = reply.data().integer("pid");
    // An id that the table does not hold is ignored, so the lookup by id runs only for a known
    // step.
    if (gamedata::data().achievement.find(id)) grant(game, context().tables.getAchievementById(id));
    return {};
}

}  // namespace tovrane
