#pragma once

#include <optional>
#include <string_view>

#include "model/fighters/Duel.h"
#include "model/save/PlayerSnapshot.h"

namespace tovrane {

struct GameData;
struct ServerRecord;

/// A fight that the service has approved.
struct LadderChallenge {
    int rank = 0;                        ///< The position fought for; 1 is the best.
    std::optional<PlayerSnapshot> info;  ///< Its holder, unless that is a robot.
};

/// Whether an entry with this key is a position that no player holds.
bool isRobotKey(std::string_view key);
std::string_view robotTitle(int rank);

/// A robot fights as the monster of this floor.
struct RobotFloor {
    Area extra = Area::Tower;
    int floor = 1;

    bool operator==(const RobotFloor&) const = default;
};

RobotFloor drawRobotFloor(RandomSource& random, int rank);

Duel makeLadderDuel(const GameData& game, int xiulianLv, Context context, const LadderChallenge& challenge);

/// The service's answer to a won fight.
struct LadderPromotion {
    double oldRank = 0;
    double newRank = 0;
    double yb = 0;
};

/// Pays the premium currency, and the coins for the positions gained, which it returns. Does not save.
double payPromotion(GameData& game, ServerRecord& account, const LadderPromotion& promotion);

}  // namespace tovrane
