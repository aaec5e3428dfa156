#pragma once

#include <cstddef>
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
    /// What the grants of one kind brought together, so that each kind is announced once.
    struct Line {
        Grant::Kind kind{};
        /// The coins; of the ladder's, only those above 0, which are the ones it pays.
        double gp = 0;
        /// The premium currency as the grants state it, sent again or not; of the ladder's, only that above 0.
        double yb = 0;
        ItemList items;
    };

    /// One for each kind paid, in the order in which the reply first lists it.
    std::vector<Line> lines;
    /// The coins of all the grants together, but for the ladder's, which are announced on their own lines.
    double coins = 0;
    /// How many grants were paid.
    std::size_t paid = 0;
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
