#pragma once

#include "model/fighters/Battler.h"

namespace tovrane {

struct EnemyBattler;
struct EnemyRow;

/// Shared, because a captured monster outlives its duel as the body of a pet.
using EnemyPtr = std::shared_ptr<EnemyBattler>;

/// The far side of a duel: a monster, a ladder opponent or the body of a pet.
struct EnemyBattler : Battler {
    int rank = 1;  ///< The tier of its rewards and of the item it drops.
    bool boss = false;
    bool lastboss = false;
    std::string desc;
    ItemPtr treasure;  ///< The set item that a guardian may drop, not stamped; null for most monsters.
    StoredJson unknownFields;

    /// The monster waiting on a floor, at full HP. `userMaxFloor`, the tower's record, only admits one rare guardian.
    static EnemyPtr get_rand(Context context, int userfloor, Area extra, int userMaxFloor, Difficulty mode);
    /// An opponent wearing another player's items; the caller adds hero, cultivation and acupoints.
    static EnemyPtr getEnemyPvP(const ItemList& equips);
    /// A monster of that kind, still without the item that carries its stats.
    static EnemyPtr fromRow(const EnemyRow& row);

    /// The experience that `killer` gains; 100 make a level.
    double get_exp(const Battler& killer) const;
    /// The kill's coins before any bonus. `extra` is an area's number, or the acupoint's in an acupoint battle.
    double get_drop_gold(int extra, Difficulty mode) const;
};

}  // namespace tovrane
