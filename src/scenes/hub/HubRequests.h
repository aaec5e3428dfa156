#pragma once

namespace tovrane {

struct GameData;

// The hub's dealings with the web service. Their replies take effect even when the hub has been left.

/// Collects what the service holds for the player.
void requestGetChargeGold(GameData& game);

/// Keeps the day's task counts in step with the service's day.
void refreshDailyTask(GameData& game);

}  // namespace tovrane
