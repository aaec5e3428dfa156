#pragma once

#include <optional>
#include <vector>

#include "model/items/EquipItem.h"
#include "model/rules/CoinBonus.h"

namespace tovrane {

/// Clearing the tower or the dungeon at normal difficulty opens its hard difficulty and its sweep. No other area has
/// them.
bool isMastered(const GameData& game, Area extra);

/// In premium currency, for the tower or the dungeon.
int sweepPrice(Area extra);

enum class SweepRefusal { TooFewYb, NoneLeftToday };

/// Nothing when a sweep may be asked for.
std::optional<SweepRefusal> checkSweep(SerData& record, Area extra, int sweepsToday);

struct SweepResult {
    struct Drop {
        ItemPtr item;
        bool kept = false;  ///< One that finds the bag full is lost.
    };

    std::vector<Drop> drops;
    double gold = 0;  ///< Without the bonus.
    CoinBonus bonus;

    ItemList keptItems() const;
};

/// Pays the coins and the drops of a whole normal run without its fights. Records, statistics, daily tasks and pets are
/// left alone. The caller saves at once: the service has charged for it.
SweepResult sweep(GameData& game, SerData& record, Context context, Area extra);

}  // namespace tovrane
