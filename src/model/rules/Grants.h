#pragma once

#include <cstdint>
#include <vector>

#include "model/items/EquipItem.h"

namespace tovrane {

class TempData;
struct GameData;
struct ServerRecord;

/// Something the service has held for the player until the hub collects it. A kind not listed brings only its coins.
struct Grant {
    enum class Kind { Referral = 100, Yb = 101, Equipment = 102, LadderReward = 103 };

    Kind productId{};
    /// Coins; for equipment, the id of its row.
    double gp = 0;
    /// Premium currency; for equipment, the number of pieces.
    double yb = 0;
    /// Counted for each player by the service, which sends a grant until a save holds it; 0 from a service that sends
    /// each grant only once.
    std::int64_t number = 0;
    /// Sent before, so that its premium currency is already in the balance of any login since.
    bool isAgain = false;
};

struct GrantReceipt {
    struct Line {
        Grant grant;
        ItemList items;
    };

    std::vector<Line> lines;
    /// The coins of all the grants together, but for the ladder's, which are announced on their own lines.
    double coins = 0;
};

/// Pays each grant that the game does not hold yet: one numbered above the mark saved before this reply, in whatever
/// order the reply lists them, each number once, or one without a number. Raises the mark to the highest number paid,
/// to be saved with what it paid. Equipment is added whatever room there is.
GrantReceipt collectGrants(GameData& game, ServerRecord& account, const TempData& tables,
                           const std::vector<Grant>& grants);

/// Pays the coins that came with the login, once, and returns them.
double collectLoginGift(GameData& game, ServerRecord& account);

/// When the service's daily record is marked new, voids the day's counts and takes the mark off, so that later
/// progress is kept. Returns whether it did.
bool beginNewDay(GameData& game, ServerRecord& account);

}  // namespace tovrane
