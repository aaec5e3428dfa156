/*
 * Turns the day's task counts into a score, and the score into the next chest to claim. nextChest
 * only chooses; receiveChest records the id that isClaimed then finds, so the following call moves
 * on to another chest.
 */
#include "model/rules/DailyTasks.h"

#include <iterator>

#include "model/player/SerData.h"
#include "model/player/UserData.h"
#include "tables/GameTemplate.h"

namespace tovrane {

int countToday(const UserData& user, const DailyTaskRow& task) {
    const DailyCount* count = user.getDailyTask(static_cast<DailyTaskKind>(task.id));
    return count ? count->cnt : 0;
}

int diligence(const UserData& user) {
    int score = 0;
    for (const DailyTaskRow& task : gamedata::data().dailytask) {
        if (countToday(user, task) >= task.num) score += task.score;
    }
    return score;
}

bool isClaimed(const ServerRecord& account, const DailyAwardRow& chest) {
    return account.daily_task && account.daily_task->data.contains(chest.id);
}

std::variant<const DailyAwardRow*, ChestRefusal> nextChest(const UserData& user, const ServerRecord& account) {
    const auto& chests = gamedata::data().dailyaward;
    // The last row stands for the whole day, so the rows must run from the lowest score to the
    // highest, and there must be at least one.
    if (isClaimed(account, *std::prev(chests.end()))) return ChestRefusal::DoneForToday;

    const int score = diligence(user);
    for (const DailyAwardRow& chest : chests) {
        if (score >= chest.score && !isClaimed(account, chest)) return &chest;
    }
    return ChestRefusal::TooLittleDiligence;
}

void receiveChest(ServerRecord& account, const DailyAwardRow& chest) {
    // The first claim may find no daily record, and the insert needs one.
    if (!account.daily_task) account.daily_task.emplace();
    account.daily_task->data.insert(chest.id);
    account.yb += chest.num;
}

}  // namespace tovrane
