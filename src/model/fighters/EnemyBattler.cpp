/*
 * Builds opponents and prices their defeat. A guardian takes precedence over an ordinary monster,
 * and HP is filled last because the maximum depends on the items worn.
 */
#include "model/fighters/EnemyBattler.h"

#include <cmath>

#include "model/fighters/Monsters.h"
#include "tables/TempData.h"

namespace tovrane {

EnemyPtr EnemyBattler::get_rand(Context context, int userfloor, Area extra, int userMaxFloor, Difficulty mode) {
    EnemyPtr monster = makeGuardian(context, userfloor, extra, userMaxFloor, mode);
    if (!monster) monster = makeRegularMonster(context, userfloor, extra, mode);
    monster->refillHp();
    return monster;
}

EnemyPtr EnemyBattler::getEnemyPvP(const ItemList& equips) {
    auto opponent = std::make_shared<EnemyBattler>();
    opponent->equips = equips;
    opponent->refillHp();
    return opponent;
}

EnemyPtr EnemyBattler::fromRow(const EnemyRow& row) {
    auto monster = std::make_shared<EnemyBattler>();
    monster->name = row.name;
    monster->image = row.image;
    monster->lv = row.lv;
    monster->rank = row.rank;
    monster->boss = row.boss;
    monster->lastboss = row.lastboss;
    return monster;
}

// The cast keeps the division from truncating. Level 10 against 10 at rank 4, with both rates 1,
// gives 20.
double EnemyBattler::get_exp(const Battler& killer) const {
    return static_cast<double>(lv) / killer.lv / killer.lv * std::sqrt(rank) * killer.get_exp_rate() * get_exp_rate() *
           100;
}

double EnemyBattler::get_drop_gold(int extra, Difficulty mode) const {
    // Only the first product is floored: rank 4 and level 9 give 24, which mode number 1 and extra
    // 2 raise to 216.
    return std::floor(rank * std::sqrt(rank) * std::sqrt(lv)) * (2 * number(mode) + 1) * (extra + 1);
}

}  // namespace tovrane
