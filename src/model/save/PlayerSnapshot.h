#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/fighters/EnemyBattler.h"

namespace tovrane {

struct UserData;

/// A player as the others see them: an entry of a score board or of the ladder.
struct PlayerSnapshot {
    std::optional<std::int64_t> uid;  ///< A robot of the ladder has none.
    std::string uname;
    int charId = 1;
    int headframe = 1;  ///< May name no row of the head-frame table.
    ItemList equips;    ///< Copies, at most one for each slot that can be worn.

    std::optional<double> score;  ///< On score boards only.

    // On the ladder only.
    std::optional<int> rank;
    std::optional<int> xiulianLv;
    std::optional<std::vector<Acupoint>> xuewei;

    /// `worn` is what the hero wore during the run, which a death may have taken since.
    static PlayerSnapshot forScoreBoard(std::int64_t uid, const UserData& user, const ItemList& worn, double score);
    static PlayerSnapshot forLadder(std::int64_t uid, const UserData& user, int xiulianLv, int rank);

    /// Whether the hero, the slots, the cultivation level and the acupoints are all ones that the game has.
    bool isPlayable() const;
    /// The player as a ladder opponent, at full HP.
    EnemyPtr makeOpponent(const TempData& tables) const;
};

}  // namespace tovrane
