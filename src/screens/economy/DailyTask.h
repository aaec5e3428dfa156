#pragma once

#include <any>
#include <functional>

#include "core/GamePanel.h"

namespace tovrane {

class Reply;
struct PendingSpend;

/// The day's tasks, the diligence they add up to, and the chests it opens.
class DailyTask : public GamePanel {
public:
    DailyTask();

private:
    void onInit() override;
    void onRefreshList();
    void onRefreshAward();
    void claimChest();
};

/// Replaces the daily record by the service's, voids the counts when it begins a new day, and then calls `done`.
void requestGetDailyTask(GameData& game, std::function<void()> done = {});

/// A chest's claim that the service has answered: the chest that the reply names is marked and paid.
std::any settleUpdateDailyTask(GameData& game, const PendingSpend& spend, const Reply& reply);

}  // namespace tovrane
