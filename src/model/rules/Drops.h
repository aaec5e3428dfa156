#pragma once

#include "model/fighters/EnemyBattler.h"

namespace tovrane {

struct GameData;

/// A floor of a trial area.
struct TrialFloor {
    Area extra = Area::Tower;
    Difficulty mode = Difficulty::Normal;
    int floor = 0;
};

/// The chance of an equipment drop. On the tower's first floors it adds up, so that a beginner soon has something to
/// wear.
class DropMeter {
public:
    /// Counts a kill and draws: whether it drops an item.
    bool rollKill(RandomSource& random, const Battler& hero, const Battler& monster, const TrialFloor& where);

private:
    double droprate_ = 0;
};

/// The item that `monster` leaves: new, stamped and entered in the dictionary, but not yet carried.
ItemPtr makeDrop(GameData& game, Context context, const EnemyBattler& monster, const TrialFloor& where);

}  // namespace tovrane
