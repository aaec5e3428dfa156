#pragma once

#include "model/fighters/CharaBattler.h"
#include "model/fighters/DuelStep.h"
#include "model/fighters/EnemyBattler.h"

namespace tovrane {

/// A fight between the hero and one opponent, settled an action at a time.
/// Between actions the fighters may be changed freely: a run keeps one duel and puts each floor's monster into it.
struct Duel {
    CharaBattler chara;
    EnemyPtr enemy;
    double perdamage = 0;  ///< All the damage of the hero's hits so far, overkill included.

    /// Resolves the action of whoever's turn it is, counter-attack included, and tells what happened.
    DuelSteps proc(RandomSource& random);
    /// Fills both turn meters and empties the fuller one; the hero wins a tie.
    Side get_next_battler();

    bool get_finished() const { return !chara.isAlive() || !enemy->isAlive(); }
    /// When both fall, the duel is lost.
    bool get_win() const { return chara.isAlive() && !enemy->isAlive(); }

    Battler& fighter(Side side);
};

}  // namespace tovrane
