#pragma once

#include "model/Context.h"

namespace tovrane {

struct GameData;

/// Turns a state into that of a player who has seen everything: all records, coins, pills, a pet, a full set of worn
/// items and `carried` more, many of them forged, blessed, merged or sealed.
void makeVeteran(GameData& game, Context context, int carried);

}  // namespace tovrane
