/*
 * Works out discounts, tests the balance and books spending. `canAfford` runs `checkGold` before
 * it reads the balance, so it needs a game it may change; `spendCoins` tests nothing, so callers
 * ask first.
 */
#include "model/rules/Payment.h"

#include <cmath>

#include "model/player/GameData.h"
#include "model/player/Server.h"

namespace tovrane {
namespace {

constexpr double shareLeftBy(Privilege card) {
    switch (card) {
        case Privilege::MonthCard: return 0.9;
        case Privilege::PermanentCard: return 0.85;
        case Privilege::Both: return 0.75;
        default: return 1;
    }
}

}  // namespace

Discount Discount::of(SerData& account) {
    return {Server(account).getReduceGoldRate(), account.data.tequan};
}

double Discount::appliedTo(double price) const {
    // For 105 coins, a rate of 0.1 and the permanent card: 94.5 becomes 94, then 79.9 becomes 79.
    // Rounding only once would give 80.
    return std::floor(std::floor(price * (1 - vipRate)) * shareLeftBy(card));
}

bool canAfford(GameData& game, double price) {
    game.user.checkGold();
    return game.user.gold >= price;
}

void spendCoins(GameData& game, double price) {
    game.addGold(-price);
    game.user.use_gold_sum += price;
}

}  // namespace tovrane
