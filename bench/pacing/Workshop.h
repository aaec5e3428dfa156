#pragma once

#include "model/Context.h"
#include "model/player/GameData.h"

namespace tovrane::pacing {

/// Merges every carried gem that the coins allow into the worn weapon. Gives the number that took.
int setGems(GameData& game, Context context);

/// Merges and forges the worn items, the most gain for the coin first, then blesses them and raises the two workshops
/// out of small change. Each upgrade makes an item dearer to set gems in, so the weapon is upgraded only while a run's
/// `income` still pays for a gem.
void upgradeKit(GameData& game, Context context, double income);

}  // namespace tovrane::pacing
