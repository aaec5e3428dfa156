#pragma once

#include <optional>

#include "model/rules/Drops.h"
#include "model/rules/KillRewards.h"
#include "model/rules/RunResult.h"

namespace tovrane {

/// A kill in a run.
struct RunKill {
    KillRewards rewards;
    ItemPtr drop;     ///< Carried already, even when the bag was full. Null for none.
    ItemPtr petFind;  ///< What the active pet dug up meanwhile. Null for none.
    bool captured = false;
};

/// What follows a floor that was won.
struct FloorTransition {
    enum class Next { Floor, RetreatOffer, Clear };
    enum class Music { Unchanged, Battle, Boss, LastBoss };

    Next next = Next::Floor;
    Music music = Music::Unchanged;
};

/// One climb of a trial area, from floor 1 to a loss, a retreat or the clear. It shows nothing and waits for nobody.
///
/// Its driver lets `battle()` act until the duel is finished. A lost duel is followed by `lose`; a won one by
/// `bookKill` and `leaveFloor`, which says whether `enterNextFloor`, `retreat` or `clear` may come next.
class Run {
public:
    /// Sets the hero before the first monster, saves the game, and counts the run for the daily tasks.
    Run(GameData& game, SerData& record, Context context, Area extra, Difficulty mode);

    Duel& battle() { return battle_; }
    /// Whether this is the player's very first run.
    bool isTutorial() const { return tutorial_; }
    /// False from any of the three ends until a revive.
    bool fighting() const { return fighting_; }

    /// Books all that the won duel brings, and puts the next floor's monster into it.
    RunKill bookKill();
    FloorTransition leaveFloor();
    void enterNextFloor();

    // The three ends. Each books the records and the statistics, pays the bonuses and saves.

    /// Also takes away the worn items that are not immortal, unless the VIP level protects them.
    RunResult lose();
    /// Books the floor on the area's normal record, whatever the difficulty played.
    RunResult retreat();
    RunResult clear();

    /// After a loss: the hero stands up at full HP before the same monster. The pill is `takePill`'s matter.
    void revive();

private:
    TrialFloor here() const;
    EnemyPtr drawMonster(int floor) const;
    ItemPtr rollDrop();
    bool captureMonster();
    FloorTransition::Music noteNextBoss();
    void perhapsStrengthenMonster();
    /// `booked` is the difficulty whose record of this area takes `floorsWon`.
    RunResult end(RunResult::Kind kind, Difficulty booked, int floorsWon, ItemList worn);

    GameData& game_;
    SerData& record_;
    Context context_;
    Area extra_;
    Difficulty mode_;
    Duel battle_;
    DropMeter dropMeter_;
    // Both since the start or the last revive.
    ItemList drops_;
    double sum_gold_ = 0;
    bool boss_ = false;  ///< The monster being fought arrived as a boss.
    bool fighting_ = true;
    bool tutorial_ = false;
};

}  // namespace tovrane
