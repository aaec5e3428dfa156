/*
 * Decides whether a floor has a guardian and assembles it from its table entry: the enemy row, one
 * item that carries all its stats, and perhaps a treasure. A null result tells get_rand to pick an
 * ordinary monster instead; HP is left for that caller to fill.
 */
#include <algorithm>

#include "model/Draws.h"
#include "model/Rounding.h"
#include "model/fighters/MonsterTables.h"
#include "tables/TempData.h"

namespace tovrane {
namespace {

/// The tower's guardian of this floor shows itself rarely, and only to those who have reached the top.
constexpr int kRareGuardianFloor = 50;
constexpr double kRareGuardianChance = 0.01;

/// The dungeon's first guardian comes back at this interval, each time at a higher level.
constexpr int kWardenInterval = 20;
constexpr double kWardenLevelPerFloor = 0.75;

// The pointer leads into the shared table, so it must not be deleted.
const Guardian* findGuardian(Area extra, int floor) {
    const auto found = std::ranges::find_if(
        guardians(), [&](const Guardian& guardian) { return guardian.extra == extra && guardian.floor == floor; });
    return found == guardians().end() ? nullptr : &*found;
}

ItemPtr makeStatItem(const Guardian& guardian, Difficulty mode) {
    ItemPtr item = guardian.block.makeItem(mode);
    // Entries without hard stats use their block alone in every mode.
    if (mode == Difficulty::Normal || guardian.hardStats.empty()) return item;
    setStats(*item, guardian.hardStats, mode);
    for (ItemStat resistance : kResistances) raiseStats(*item, {{resistance, 0, guardian.resistanceFloor}}, mode);
    return item;
}

}  // namespace

EnemyPtr makeGuardian(Context context, int userfloor, Area extra, int userMaxFloor, Difficulty mode) {
    const bool rare = extra == Area::Tower && userfloor == kRareGuardianFloor;
    // The roll stands first, so it is drawn on this floor whatever the player's record.
    if (rare && !(roll(context.random, kRareGuardianChance) && userMaxFloor >= kTopFloor)) return nullptr;
    // The top floor is left out, so it is looked up under its own number.
    const bool warden = extra == Area::Dungeon && userfloor % kWardenInterval == 0 && userfloor != kTopFloor;
    const Guardian* guardian = findGuardian(extra, warden ? kWardenInterval : userfloor);
    if (!guardian) return nullptr;

    EnemyPtr monster = EnemyBattler::fromRow(context.tables.getEnemyById(guardian->enemyId));
    monster->equips = {makeStatItem(*guardian, mode)};
    // An id of 0 means no treasure in that mode.
    if (const int treasure = guardian->treasure.at(number(mode)); treasure != 0) {
        monster->treasure = std::make_shared<EquipItem>(EquipItem::fromRow(context.tables.getEquipById(treasure)));
    }
    // Floor 40 gives level 30, replacing the level from the row.
    if (warden) monster->lv = static_cast<int>(nearest(kWardenLevelPerFloor * userfloor));
    return monster;
}

}  // namespace tovrane
