/*
 * Carries one climb, with the floor number kept in `game_.user` and the present duel in `battle_`.
 * `bookKill` pays for the felled monster and already puts the next one in its place, while the
 * floor number stays; `leaveFloor` then works on that pair, and `enterNextFloor` raises the
 * number. Out of this order, monsters, cures and buffs would go by the wrong floor. `lose`,
 * `retreat` and `clear` all finish in `end`, which books the records, pays the bonus and saves.
 */
#include "model/rules/Run.h"

#include <algorithm>
#include <utility>

#include "model/Draws.h"
#include "model/player/GameData.h"
#include "model/player/Server.h"

namespace tovrane {
namespace {

constexpr double kCoinCapStep = 3000;
constexpr int kFloorsBetweenCures = 5;
constexpr int kLastFloorWithoutBuffs = 10;
/// The floor on which every monster would be strengthened, if a run went that far.
constexpr double kFloorOfCertainBuff = 200;
constexpr int kFirstScoredFloor = 80;

DailyTaskKind dailyTaskOf(Area extra) {
    // The area's number is an offset, so the run tasks must follow `TowerRun` in the order of the
    // areas.
    return static_cast<DailyTaskKind>(static_cast<int>(DailyTaskKind::TowerRun) + number(extra));
}

}  // namespace

// `battle_` is built with `drawMonster`, which reads the game, context, area and mode; these
// members must stay declared before it.
Run::Run(GameData& game, SerData& record, Context context, Area extra, Difficulty mode)
    : game_(game),
      record_(record),
      context_(context),
      extra_(extra),
      mode_(mode),
      battle_{game.user.makeFighter(context.tables, Server(record).xiulianLevel()), drawMonster(1)} {
    game_.user.floor = 1;
    game_.save();
    // After the save: a first run that is abandoned is played again.
    tutorial_ = !std::exchange(game_.tutorial_ended, true);
    game_.user.addDailyTask(dailyTaskOf(extra));
}

TrialFloor Run::here() const {
    return {extra_, mode_, game_.user.floor};
}

EnemyPtr Run::drawMonster(int floor) const {
    return EnemyBattler::get_rand(context_, floor, extra_, game_.user.max_floor, mode_);
}

RunKill Run::bookKill() {
    RunKill kill;
    // Drawn for every kill, chest or not, and kept only when something dropped.
    const double drift = drawDrift(context_.random);
    kill.drop = rollDrop();

    // An area and a mode both numbered 1 give (1 + 2 + 1) * 3000 = 12000 coins at most for one
    // kill.
    const double cap = (number(extra_) + 2 * number(mode_) + 1) * kCoinCapStep;
    kill.rewards = rewardKill(game_, context_.random, battle_, {number(extra_), mode_, cap});
    if (kill.drop) kill.rewards.chestDrift = drift;
    sum_gold_ += kill.rewards.coins;
    if (boss_) ++game_.user.defeat_boss;

    game_.add_dict_enemy(*battle_.enemy);
    // Before the capture, so that a first pet caught by this kill does not dig yet.
    if (!game_.pets.empty()) kill.petFind = game_.pets.front()->check_drop(context_);
    kill.captured = captureMonster();
    // Last, since every step above still reads the felled monster. The floor number has not risen
    // yet, hence the + 1.
    battle_.enemy = drawMonster(game_.user.floor + 1);
    return kill;
}

ItemPtr Run::rollDrop() {
    if (!dropMeter_.rollKill(context_.random, battle_.chara, *battle_.enemy, here())) return nullptr;
    ItemPtr item = makeDrop(game_, context_, *battle_.enemy, here());
    // The bag and `drops_` share one handle, by which `forfeitDrops` finds the item again.
    game_.user.items.push_back(item);
    ++game_.user.get_item_cnt;
    drops_.push_back(item);
    return item;
}

bool Run::captureMonster() {
    const EnemyPtr& monster = battle_.enemy;
    const bool hasRoom = std::ssize(game_.pets) < game_.user.get_cnt_petcell();
    if (!hasRoom || !monster->captured || mode_ != Difficulty::Normal) return false;

    // Changes the felled monster itself, so the capture must follow the rewards that are reckoned
    // from it.
    monster->lv = 1;
    const auto pet = std::make_shared<PetData>();
    pet->set_battler(monster);
    pet->name = monster->name;
    game_.pets.push_back(pet);
    return true;
}

FloorTransition Run::leaveFloor() {
    using Next = FloorTransition::Next;
    const int floor = game_.user.floor;
    if (floor >= kTopFloor) return {.next = Next::Clear};

    // Read before `noteNextBoss`, which turns `boss_` from the felled monster to the next one.
    const bool offersRetreat = boss_ && floor >= game_.listen_floor;
    const FloorTransition::Music music = noteNextBoss();
    if (floor % kFloorsBetweenCures == 0) battle_.chara.clearAilments();
    perhapsStrengthenMonster();
    return {offersRetreat ? Next::RetreatOffer : Next::Floor, music};
}

// Moves `boss_` on to the next monster and names the music only where it changes. A boss that
// follows a boss keeps the music, but a last boss always gets its own.
FloorTransition::Music Run::noteNextBoss() {
    using enum FloorTransition::Music;
    const EnemyBattler& next = *battle_.enemy;
    if (boss_ && !next.boss) {
        boss_ = false;
        return Battle;
    }
    if (next.lastboss) {
        boss_ = true;
        return LastBoss;
    }
    return next.boss && !std::exchange(boss_, true) ? Boss : Unchanged;
}

void Run::perhapsStrengthenMonster() {
    const int floor = game_.user.floor;
    EnemyBattler& monster = *battle_.enemy;
    // After floor 50 the chance is 50 / 200 = 0.25. The boss test comes last, so the roll is made
    // for a boss as well.
    if (floor <= kLastFloorWithoutBuffs || !roll(context_.random, floor / kFloorOfCertainBuff) || monster.boss) return;

    EquipItem& buff = *monster.equips.emplace_back(std::make_shared<EquipItem>());
    if (roll(context_.random, 0.5)) {
        buff.max_hp_rate = 2;
        // Follows the new rate, so that the refill can reckon with it.
        monster.refillHp();
    } else {
        buff.damage_rate = 1;
    }
}

void Run::enterNextFloor() {
    ++game_.user.floor;
}

RunResult Run::lose() {
    UserData& user = game_.user;
    ItemList worn = deepCopy(user.equips);
    user.lose_item_cnt += static_cast<int>(worn.size());
    ++user.die_cnt;
    if (!Server(record_).getSafeEquip()) {
        std::erase_if(user.equips, [](const ItemPtr& item) { return !item->isImmortal(); });
    }
    // The present floor was not won, so it does not count: a loss on floor 1 books 0.
    return end(RunResult::Kind::Loss, mode_, user.floor - 1, std::move(worn));
}

RunResult Run::retreat() {
    return end(RunResult::Kind::Retreat, Difficulty::Normal, game_.user.floor, deepCopy(game_.user.equips));
}

RunResult Run::clear() {
    UserData& user = game_.user;
    switch (extra_) {
        case Area::Tower: ++user.normal_clear_cnt; break;
        case Area::Dungeon: ++user.extra_clear_cnt; break;
        case Area::Arena: ++user.castle_clear_cnt; break;
        case Area::Chaos: break;
    }
    return end(RunResult::Kind::Clear, mode_, kTopFloor, deepCopy(user.equips));
}

RunResult Run::end(RunResult::Kind kind, Difficulty booked, int floorsWon, ItemList worn) {
    UserData& user = game_.user;
    int& best = user.floorRecord(extra_, booked);
    best = std::max(best, floorsWon);
    // Needs the old count, so it precedes the increment: an average of 20 over 4 runs and an end
    // on floor 30 give (80 + 30) / 5 = 22.
    user.avg_floor = (user.avg_floor * user.challenge_num + user.floor) / (user.challenge_num + 1);
    ++user.challenge_num;
    fighting_ = false;

    RunResult result{.kind = kind,
                     .extra = extra_,
                     .mode = mode_,
                     .floor = user.floor,
                     .gold = sum_gold_,
                     .bonus = payCoinBonus(game_, record_, sum_gold_),
                     .drops = drops_,
                     .equips = std::move(worn)};
    if (user.floor >= kFirstScoredFloor) result.score = runScore(battle_.perdamage);
    game_.save();
    return result;
}

// Drops and coins start again from nothing because the loss has already reported them and paid
// their bonus; kept, they would count twice at the next end. A monster that fell together with the
// hero gets 1 HP, so that there is still a duel to finish.
void Run::revive() {
    fighting_ = true;
    battle_.chara.refillHp();
    if (!battle_.enemy->isAlive()) battle_.enemy->set_hp(1);
    drops_.clear();
    sum_gold_ = 0;
}

}  // namespace tovrane
