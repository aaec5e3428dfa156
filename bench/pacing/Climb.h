#pragma once

#include "model/Context.h"
#include "model/Trial.h"
#include "model/player/GameData.h"

namespace tovrane::pacing {

struct Trial {
    Area extra = Area::Tower;
    Difficulty mode = Difficulty::Normal;
};

struct Climb {
    bool lost = false;
    int floor = 0;     ///< Where it ended.
    int lastExit = 0;  ///< The last floor after which the hero could have gone home; 0 for none.
    double coins = 0;
    double seconds = 0;
};

/// Plays one run for an account that never paid. It takes the first retreat offered from floor `turnBackAt` on, or an
/// earlier one when the hero is badly hurt.
Climb climb(GameData& game, Context context, Trial trial, int turnBackAt);

}  // namespace tovrane::pacing
