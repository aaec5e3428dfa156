#pragma once

#include "model/fighters/EnemyBattler.h"

// The two stages of `EnemyBattler::get_rand`, and the form of their tables.

namespace tovrane {

/// An attribute worth `base` at normal difficulty and `step` more with each harder one.
struct ScaledStat {
    ItemStat stat;
    double base;
    double step = 0;
};

using ScaledStats = std::vector<ScaledStat>;

/// Sets the attributes to their values at that difficulty.
void setStats(EquipItem& item, const ScaledStats& stats, Difficulty mode);
/// The same, but an attribute that is higher already stays.
void raiseStats(EquipItem& item, const ScaledStats& stats, Difficulty mode);

enum class Attack { Blockable, Unblockable };

/// The item that makes a monster what it is.
struct StatBlock {
    Element element;
    Attack attack;
    ScaledStats stats;

    ItemPtr makeItem(Difficulty mode) const;
};

/// The hand-made encounter of a floor; null on the floors that have none.
EnemyPtr makeGuardian(Context context, int userfloor, Area extra, int userMaxFloor, Difficulty mode);

/// One of the monsters that roam a floor.
EnemyPtr makeRegularMonster(Context context, int userfloor, Area extra, Difficulty mode);

}  // namespace tovrane
