/*
 * Draws the day's tasks, the diligence score and the chests from data already held, and draws them
 * again once the service's daily record arrives. A claim takes two steps: the panel sends the
 * spend, and `settleUpdateDailyTask` marks the chest in `mSerData->data` and pays it, which leaves
 * the panel's own handler only the redraw.
 */
#include "screens/economy/DailyTask.h"

#include <fmt/core.h>

#include "core/Globals.h"
#include "core/web/WebService.h"
#include "model/player/GameData.h"
#include "model/rules/DailyTasks.h"
#include "model/rules/Grants.h"
#include "platform/scene/ProgressBar.h"
#include "platform/widgets/ListView.h"
#include "tables/GameTemplate.h"

namespace tovrane {

namespace {

class DailyTaskItem : public LayoutNode {
public:
    DailyTaskItem(const DailyTaskRow& task, int count) : LayoutNode("ccs/DailyTaskItemNode.csb") {
        setText("lbl_name", task.name);
        setText("lbl_score", std::to_string(task.score));
        setText("lbl_finish", fmt::format("{}/{}", count, task.num));
        // Reaching the target is enough: with `num` 3, counts 0 to 2 stop here, while 3 gets the
        // highlight and the done mark.
        if (count < task.num) return;
        setPicture("item", "ui/row_highlight.png");
        find("img_done").show();
    }
};

// An empty `data` field becomes an empty set without being parsed; otherwise only the `data` part
// of the parsed record is used.
DailyRecord readDailyRecord(const ReplyValue& data) {
    return {.is_new = data.flag("is_new"),
            .ts = data.time("ts"),
            .data = data.isEmpty("data") ? std::set<int>() : DailyRecord::fromJson(data.json())->data};
}

}  // namespace

DailyTask::DailyTask() : GamePanel("ccs/DailyTaskNode.csb") {
    closeOn("btn_back");
    showYbIn("lbl_myyb");
    onClick("btn_lingqu", [this] { claimChest(); });
}

void DailyTask::onInit() {
    const auto redraw = [this] {
        onRefreshList();
        onRefreshAward();
    };
    // Draws at once from the held record, because a failed request never calls `redraw`.
    redraw();
    requestGetDailyTask(game(), whileAlive(redraw));
}

void DailyTask::onRefreshList() {
    auto& list = find<ListView>("list");
    // `onInit` can lead here twice, so the old rows must go first.
    list.clear();
    for (const DailyTaskRow& task : gamedata::data().dailytask)
        list.add<DailyTaskItem>(task, countToday(game().user, task));
}

void DailyTask::onRefreshAward() {
    const int score = diligence(game().user);
    find<ProgressBar>("bar").setPercent(score);
    setText("lbl_qinfen", std::to_string(score));
    // Two separate states per chest: the picture tells whether the score reaches it, `sp_yb`
    // whether it has been claimed.
    for (const DailyAwardRow& chest : gamedata::data().dailyaward) {
        setPicture(fmt::format("img_yb{}", chest.id),
                   score >= chest.score ? "ccs/res/dailytask/yb.png" : "ccs/res/dailytask/yb-hui.png");
        setText(fmt::format("lbl_reward{}", chest.id), std::to_string(chest.num));
        find(fmt::format("sp_yb{}", chest.id)).setVisible(isClaimed(mSerData->data, chest));
    }
}

void DailyTask::claimChest() {
    const auto next = nextChest(game().user, mSerData->data);
    if (const auto* refusal = std::get_if<ChestRefusal>(&next))
        return showTip(*refusal == ChestRefusal::DoneForToday ? "今日已经完成，请明日再来。"
                                                              : "勤奋值不足，继续加油。");

    // The refusal has returned above, so the variant is read as the chest's row here.
    web().spend(game(), {.action = "updateDailyTask", .params = {{"pid", std::get<const DailyAwardRow*>(next)->id}}},
                [redraw = whileAlive([this] { onRefreshAward(); })](const Reply& reply, const std::any&) {
                    if (reply.ok()) redraw();
                });
}

std::any settleUpdateDailyTask(GameData& /*game*/, const PendingSpend& /*spend*/, const Reply& reply) {
    if (!reply.ok()) return {};
    // The chest comes from the reply and not from the panel, so a claim settles without one. An id
    // that is not in the table pays nothing.
    const DailyAwardRow* chest = gamedata::data().dailyaward.find(reply.data().integer("pid"));
    if (!chest) return {};

    receiveChest(mSerData->data, *chest);
    showTip(fmt::format("获得元宝 +{}", chest->num));
    fire(GameEvent::EVENT_REFRESH_GOLD);
    return {};
}

void requestGetDailyTask(GameData& game, std::function<void()> done) {
    web().get("getDailyTask", {}, [&game, done = std::move(done)](const Reply& reply) {
        if (!reply.ok()) return;
        // The record is replaced before `beginNewDay` looks at it, and `done` runs last so that a
        // redraw shows the new day's counts.
        mSerData->data.daily_task = readDailyRecord(reply.data());
        // The service announces a new day only once.
        if (beginNewDay(game, mSerData->data)) game.save();
        if (done) done();
    });
}

}  // namespace tovrane
