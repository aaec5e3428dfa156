#pragma once

#include <string>

namespace tovrane {

struct CoinBonus;

/// One tip for each bonus that was due.
void showBonusTips(const CoinBonus& bonus);

/// The same in brackets, to follow an amount of coins; the VIP bonus has a line of its own.
std::string bonusSuffix(const CoinBonus& bonus);

}  // namespace tovrane
