#pragma once

#include "tables/EconomyRows.h"

namespace tovrane {

struct GameData;
struct ServerRecord;
struct UserData;

/// The `type` of an achievement row: the counter that its steps measure.
enum class AchievementType { Charges = 1, Tower, Arena, Dungeon, Chaos, Forgings, Blessings, Merges, Sales, Draws };

/// Where the player stands on one achievement.
struct AchievementStanding {
    enum class Status { InProgress, Claimable, Completed };

    /// The step that is next; the last one when all are claimed.
    const AchievementRow& step;
    Status status;
    double counter;
};

/// Marks the premium steps that the service has paid, so that a new save is not offered them again.
void markRecordedClaims(UserData& user, const ServerRecord& account);

/// Finds the lowest step not yet claimed and, when its target is reached, records it as offered.
AchievementStanding scanAchievement(UserData& user, AchievementType type);

/// Closes the step on offer in the row's achievement and pays the row's reward. A premium reward must have been
/// confirmed by the service.
void grantAchievement(GameData& game, ServerRecord& account, const AchievementRow& step);

}  // namespace tovrane
