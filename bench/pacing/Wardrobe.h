#pragma once

#include "model/player/GameData.h"

namespace tovrane::pacing {

/// Puts on the most appealing kit that the worn and the carried items make.
void dress(GameData& game);

/// The carried equipment beyond the best few of each slot, which are kept for merges and for the day after a loss.
ItemList surplus(const GameData& game);

void sellSurplus(GameData& game);

}  // namespace tovrane::pacing
