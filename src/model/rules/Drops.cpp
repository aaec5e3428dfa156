/*
 * rollKill decides whether a kill drops anything and keeps the running chance; makeDrop builds the
 * item without testing that chance again.
 */
#include "model/rules/Drops.h"

#include "model/Draws.h"
#include "model/player/GameData.h"

namespace tovrane {
namespace {

constexpr double kDropChance = 0.1;
constexpr int kLastBeginnerFloor = 10;
constexpr double kTreasureChance = 0.025;

}  // namespace

bool DropMeter::rollKill(RandomSource& random, const Battler& hero, const Battler& monster, const TrialFloor& where) {
    // Clearing first leaves only this kill's own chance outside the tower and above floor 10. On
    // the tower's lower floors misses add up: from an empty meter, with both rates at 1, two
    // misses make the third chance 0.3.
    if (where.extra != Area::Tower || where.floor > kLastBeginnerFloor) droprate_ = 0;
    droprate_ += kDropChance * hero.get_drop_rate() * monster.get_drop_rate();
    if (!roll(random, droprate_)) return false;
    droprate_ = 0;
    return true;
}

ItemPtr makeDrop(GameData& game, Context context, const EnemyBattler& monster, const TrialFloor& where) {
    ItemPtr item =
        EquipItem::get_rand(context, {.rank = monster.rank, .extra = number(where.extra), .mode = where.mode});
    // A copy, as a captured monster keeps its treasure.
    if (monster.treasure && roll(context.random, kTreasureChance)) item = monster.treasure->clone();
    item->is_new = true;
    game.add_dict_item(*item);
    item->set_seal(context.random, where.floor, where.extra);
    item->resetSecret();
    return item;
}

}  // namespace tovrane
