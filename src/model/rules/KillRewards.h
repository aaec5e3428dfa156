#pragma once

#include <optional>

#include "model/fighters/Duel.h"

namespace tovrane {

struct GameData;

/// What a kill brought the hero, in a run or in an acupoint battle. All of it has been booked already.
struct KillRewards {
    struct Potion {
        double heal = 0;
        double drift = 0;
    };

    /// Set by the caller when the kill also dropped something.
    std::optional<double> chestDrift;
    bool levelUp = false;
    std::optional<Potion> potion;
    double coins = 0;
    /// What the hero's items heal after each kill.
    std::optional<double> killHeal;
};

/// The terms on which a kill pays.
struct KillPay {
    int extra = 0;  ///< An area's number, or the acupoint's.
    Difficulty mode = Difficulty::Normal;
    double cap = 0;
};

/// How far sideways a tossed chest or potion hops, -50 to 50.
double drawDrift(RandomSource& random);

/// Books the experience, the potion, the coins, the kill count and the heal for the monster that `duel` has just
/// felled.
KillRewards rewardKill(GameData& game, RandomSource& random, Duel& duel, const KillPay& pay);

/// A kill's coins, given what the hero's coin rate is worth.
double killCoins(const EnemyBattler& monster, double heroFactor, const KillPay& pay);

}  // namespace tovrane
