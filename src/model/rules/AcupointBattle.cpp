/*
 * Runs a chain of duels in which each kill feeds a pill meter and brings the usual kill rewards.
 * The constructor builds the hero and the first monster, and `bookKill` then pays for a won duel
 * and swaps in the next monster. The floor count lives in the player's record and not here, so
 * `onLastFloor` and `enterNextFloor` work on `user.floor`.
 */
#include "model/rules/AcupointBattle.h"

#include "base/RandomSource.h"
#include "model/player/GameData.h"

namespace tovrane {
namespace {

// The floors of the tower that lend their monsters.
constexpr int kLowestTowerFloor = 20;
constexpr int kHighestTowerFloor = 60;

constexpr double kLeastMeterGain = 0.2;
constexpr double kMeterGainSpan = 0.3;
constexpr double kCoinCapStep = 2500;

CharaBattler fighterWithoutAcupoints(const UserData& user, const TempData& tables, int xiulianLv) {
    CharaBattler hero(user.equips);
    hero.initBase(tables, user.charId);
    hero.setXiulianLv(tables, xiulianLv);
    return hero;
}

}  // namespace

// `drawMonster` already runs while `battle_` is being built and reads `context_`, so `context_`
// must stay declared before `battle_`.
AcupointBattle::AcupointBattle(GameData& game, Context context, int xiulianLv, int kind)
    : game_(game),
      context_(context),
      kind_(kind),
      battle_{fighterWithoutAcupoints(game.user, context.tables, xiulianLv), drawMonster()} {
    game_.user.floor = 1;
    game_.save();
}

int AcupointBattle::pill() const {
    return acupointPill(kind_);
}

bool AcupointBattle::onLastFloor() const {
    return game_.user.floor >= kFloors;
}

EnemyPtr AcupointBattle::drawMonster() const {
    // The floor is drawn afresh for each monster and does not depend on how far the trial has
    // come.
    const auto floor = static_cast<int>(context_.random.integer(kLowestTowerFloor, kHighestTowerFloor));
    return EnemyBattler::get_rand(context_, floor, Area::Tower, kTopFloor, Difficulty::Normal);
}

bool AcupointBattle::fillMeter() {
    const double luck = context_.random.real();
    // Multiplying two draws favours small gains. Draws of 0.5 and 0.5 add 0.275, so four such
    // kills reach 1.1 and fill the meter; the surplus 0.1 is lost.
    droprate_ += kLeastMeterGain + kMeterGainSpan * luck * context_.random.real();
    if (droprate_ < 1) return false;
    droprate_ = 0;
    return true;
}

KillRewards AcupointBattle::bookKill() {
    const bool pillFell = fillMeter();
    const double drift = drawDrift(context_.random);
    if (pillFell) {
        game_.addShopItem(pill(), 1);
        ++pillsWon_;
    }

    // The rewards are worked out from the beaten enemy, so this must come before the next monster
    // replaces it. For kind 3 the last value is 4 * 2500 = 10000.
    KillRewards rewards =
        rewardKill(game_, context_.random, battle_, {kind_, Difficulty::Normal, (kind_ + 1) * kCoinCapStep});
    if (pillFell) rewards.chestDrift = drift;
    battle_.enemy = drawMonster();
    return rewards;
}

void AcupointBattle::enterNextFloor() {
    ++game_.user.floor;
}

void AcupointBattle::end() {
    game_.save();
}

}  // namespace tovrane
