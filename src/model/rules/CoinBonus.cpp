/*
 * Pays the card bonus and the VIP bonus, each worked out from the same coins, so neither raises
 * the other.
 */
#include "model/rules/CoinBonus.h"

#include <cmath>

#include "model/player/GameData.h"
#include "model/player/Server.h"

namespace tovrane {
namespace {

double shareOf(Privilege privilege) {
    switch (privilege) {
        case Privilege::MonthCard: return 0.2;
        case Privilege::PermanentCard: return 0.5;
        case Privilege::Both: return 0.7;
        default: return 0;
    }
}

}  // namespace

CoinBonus payCoinBonus(GameData& game, SerData& record, double coins) {
    const auto pay = [&](double share) -> std::optional<double> {
        // An empty result means that no bonus is due, while 0 means that one was rounded down to
        // nothing: 4 coins at 0.2 give 0.8, so 0 is returned and no gold is added.
        if (share <= 0) return std::nullopt;
        const double amount = std::floor(coins * share);
        if (amount > 0) game.addGold(amount);
        return amount;
    };
    CoinBonus bonus{.privilege = record.data.tequan};
    if (coins > 0) bonus.forPrivilege = pay(shareOf(bonus.privilege));
    bonus.forVip = pay(Server(record).getGoldUpRate());
    return bonus;
}

}  // namespace tovrane
