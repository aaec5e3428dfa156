/*
 * Books what a felled monster brings the hero, in a fixed order: experience, then a potion unless
 * the hero levelled up, then coins and counters, and last the heal after a kill. The order matters
 * because each heal changes the HP that a later step tests. The random draws all come from the one
 * source passed in.
 */
#include "model/rules/KillRewards.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/Draws.h"
#include "model/Rounding.h"
#include "model/player/GameData.h"

namespace tovrane {
namespace {

constexpr double kDriftSpan = 100;
constexpr double kPotionChance = 0.1;
constexpr double kPotionShareOfHp = 0.3;

double heal(Battler& hero, double amount) {
    const double healed = nearest(amount * hero.get_heal_rate());
    hero.set_hp(hero.get_hp() + healed);
    return healed;
}

bool gainExperience(Battler& hero, const EnemyBattler& monster) {
    hero.set_exp(hero.get_exp() + monster.get_exp(hero));
    // Reading the mark also zeroes it, so the next kill does not report the same level again.
    return std::exchange(hero.lvup, 0) > 0;
}

std::optional<KillRewards::Potion> findPotion(RandomSource& random, Battler& hero, const EnemyBattler& monster) {
    // The roll stands before the boss test, so it is made for a boss too, whose potion is certain.
    const bool found = roll(random, kPotionChance * hero.get_drop_rate()) || monster.boss;
    if (!found || !hero.isHurt()) return std::nullopt;
    return KillRewards::Potion{heal(hero, hero.get_hp_max() * kPotionShareOfHp), drawDrift(random)};
}

double coinFactor(const Battler& hero) {
    // A rate of 1.5 is first raised to 2, which gives about 1.83 before `rounder`; a rate of 4
    // gives 3.
    return rounder(2 * std::sqrt(std::ceil(hero.get_gold_rate())) - 1);
}

}  // namespace

double drawDrift(RandomSource& random) {
    return random.real() * kDriftSpan - kDriftSpan / 2;
}

double killCoins(const EnemyBattler& monster, double heroFactor, const KillPay& pay) {
    return std::min(nearest(monster.get_drop_gold(pay.extra, pay.mode) * heroFactor * monster.get_gold_rate()),
                    pay.cap);
}

KillRewards rewardKill(GameData& game, RandomSource& random, Duel& duel, const KillPay& pay) {
    CharaBattler& hero = duel.chara;
    const EnemyBattler& monster = *duel.enemy;

    KillRewards rewards;
    rewards.levelUp = gainExperience(hero, monster);
    if (!rewards.levelUp) rewards.potion = findPotion(random, hero, monster);

    rewards.coins = killCoins(monster, coinFactor(hero), pay);
    game.addGold(rewards.coins);
    game.user.get_gold_sum += rewards.coins;
    game.user.drop_gold_sum += rewards.coins;
    ++game.user.defeat_monster;

    // Tested after the potion: if that has filled the HP, `killHeal` stays empty.
    if (hero.get_hp_defeat() > 0 && hero.isHurt()) rewards.killHeal = heal(hero, hero.get_hp_defeat());
    return rewards;
}

}  // namespace tovrane
