#pragma once

#include <optional>

#include "model/player/SerData.h"

namespace tovrane {

struct GameData;

/// What was paid on top of the coins of a run or a sweep. A bonus that is due can still come to 0.
struct CoinBonus {
    Privilege privilege = Privilege::None;  ///< The cards that earned `forPrivilege`.
    std::optional<double> forPrivilege;
    std::optional<double> forVip;
};

CoinBonus payCoinBonus(GameData& game, SerData& record, double coins);

}  // namespace tovrane
