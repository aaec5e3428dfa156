/*
 * Pays out a run of an extra area floor by floor, with no fight. Each floor draws a monster, lets
 * one drop meter decide about an item and adds the coins of the kill; the coin bonus is worked out
 * once at the end, from the sum. `sweep` does not test price or allowance itself: `checkSweep`
 * answers that beforehand.
 */
#include "model/rules/Sweep.h"

#include <cmath>

#include "model/Rounding.h"
#include "model/player/GameData.h"
#include "model/player/Server.h"
#include "model/rules/Drops.h"
#include "model/rules/KillRewards.h"
#include "model/rules/Prices.h"

namespace tovrane {
namespace {

constexpr Difficulty kSweptMode = Difficulty::Normal;
constexpr double kCoinCapStep = 2500;

double coinFactor(const Battler& hero) {
    // A rate of 1.2 is lifted to 2, so the root is taken of 2.5 * 2 - 1 = 4 and the factor is 2
    // before `rounder`.
    return rounder(std::sqrt(2.5 * std::ceil(hero.get_gold_rate()) - 1));
}

SweepResult::Drop carryIfRoom(UserData& user, const ItemPtr& item) {
    const bool hasRoom = std::ssize(user.items) < user.get_cnt_equipcell();
    if (hasRoom) user.items.push_back(item);
    return {item, hasRoom};
}

}  // namespace

bool isMastered(const GameData& game, Area extra) {
    // The size test comes first, so an area without a price is turned down before its record is
    // looked up.
    return number(extra) < std::ssize(kSweepPrices) && game.user.floorRecord(extra, kSweptMode) >= kTopFloor;
}

int sweepPrice(Area extra) {
    return kSweepPrices.at(number(extra));
}

std::optional<SweepRefusal> checkSweep(SerData& record, Area extra, int sweepsToday) {
    const Server server(record);
    // When both reasons apply, the missing currency is the one reported.
    if (server.getMyYb() < sweepPrice(extra)) return SweepRefusal::TooFewYb;
    if (sweepsToday >= server.getBattleSweep()) return SweepRefusal::NoneLeftToday;
    return std::nullopt;
}

ItemList SweepResult::keptItems() const {
    ItemList items;
    for (const Drop& drop : drops) {
        if (drop.kept) items.push_back(drop.item);
    }
    return items;
}

SweepResult sweep(GameData& game, SerData& record, Context context, Area extra) {
    const CharaBattler hero(game.user.equips);
    const KillPay pay{number(extra), kSweptMode, (number(extra) + 1) * kCoinCapStep};
    DropMeter meter;
    SweepResult result;
    for (TrialFloor where{extra, kSweptMode, 0}; where.floor < kTopFloor; ++where.floor) {
        const EnemyPtr monster = EnemyBattler::get_rand(context, where.floor, extra, game.user.max_floor, kSweptMode);
        if (meter.rollKill(context.random, hero, *monster, where)) {
            result.drops.push_back(carryIfRoom(game.user, makeDrop(game, context, *monster, where)));
        }
        const double coins = killCoins(*monster, coinFactor(hero), pay);
        game.addGold(coins);
        result.gold += coins;
    }
    if (result.gold > 0) result.bonus = payCoinBonus(game, record, result.gold);
    return result;
}

}  // namespace tovrane
