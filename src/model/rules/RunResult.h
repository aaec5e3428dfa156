#pragma once

#include <optional>
#include <string>

#include "model/items/EquipItem.h"
#include "model/rules/CoinBonus.h"

namespace tovrane {

/// How a run ended and what it brought since its start or its last revive.
struct RunResult {
    enum class Kind { Loss, Retreat, Clear };

    Kind kind = Kind::Loss;
    Area extra = Area::Tower;
    Difficulty mode = Difficulty::Normal;
    int floor = 0;
    double gold = 0;  ///< Without the bonus.
    CoinBonus bonus;
    ItemList drops;   ///< The very items that the player now carries.
    ItemList equips;  ///< Copies of what the hero wore, taken before a loss removed any.
    std::optional<double> score;

    /// The pills work everywhere but in the tower at normal difficulty.
    bool offersPills() const { return extra != Area::Tower || mode != Difficulty::Normal; }
    /// The score board that takes this run's score: none in the tower, nor when a worn item was tampered with.
    std::optional<std::string> rankType() const;
};

/// The key of a score board; the tower has none.
std::optional<std::string> boardKey(Area extra, Difficulty mode);

double runScore(double damageDealt);

/// The advice shown under a result. Always takes one draw.
std::string drawResultTip(RandomSource& random, const RunResult& result);

/// Whether every item passes its check.
bool allGenuine(const ItemList& items);

// The pills. Nothing here saves.

/// Takes one pill; false when the player has none.
bool takePill(GameData& game, int pill);
/// Gives the hero back what the loss took.
void restoreWornItems(GameData& game, const RunResult& loss);
/// Takes the run's drops away again, as far as they are still carried.
void forfeitDrops(GameData& game, const RunResult& loss);

}  // namespace tovrane
