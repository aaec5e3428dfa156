#pragma once

#include <functional>

#include "core/GamePanel.h"

namespace tovrane {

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

}  // namespace tovrane
