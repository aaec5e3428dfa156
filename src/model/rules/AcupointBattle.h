#pragma once

#include "model/Context.h"
#include "model/rules/KillRewards.h"

namespace tovrane {

/// The fight behind an acupoint trial: thirty monsters in a row, for pills of one kind. It sets no record, and losing
/// it costs nothing.
///
/// Its driver lets `battle()` act until the duel is finished. A won duel is followed by `bookKill` and, below the last
/// floor, `enterNextFloor`; the last floor and a lost duel by `end`.
class AcupointBattle {
public:
    static constexpr int kFloors = 30;

    /// Sets the hero, without the acupoints' bonuses, before the first monster and saves the game.
    AcupointBattle(GameData& game, Context context, int xiulianLv, int kind);

    Duel& battle() { return battle_; }
    /// The item id of the pill that is fought for.
    int pill() const;
    int pillsWon() const { return pillsWon_; }
    bool onLastFloor() const;

    /// Books all that the won duel brings, and puts the next monster into it. A chest in the rewards is one pill.
    KillRewards bookKill();
    void enterNextFloor();
    /// Saves the winnings: the service has counted this fight, so it cannot be had again.
    void end();

private:
    EnemyPtr drawMonster() const;
    /// Adds a kill to the pill meter. True when that filled it, which empties it again.
    bool fillMeter();

    GameData& game_;
    Context context_;
    int kind_;
    Duel battle_;
    double droprate_ = 0;
    int pillsWon_ = 0;
};

}  // namespace tovrane
