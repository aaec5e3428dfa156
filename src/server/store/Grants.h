#pragma once

#include <cstdint>
#include <vector>

namespace tovrane::server {

class Sql;

/// The `productId` by which the hub knows what to do with a grant.
enum class GrantKind : std::int64_t { Coins = 1, Referral = 100, Yb = 101, Equip = 102, Ladder = 103 };

struct Grant {
    GrantKind kind;
    /// Coins; for `Equip`, the equipment row.
    std::int64_t gp = 0;
    /// Premium currency; for `Equip`, the number of items.
    std::int64_t yb = 0;
    /// From the first delivery on, the grant's place among the player's grants; 0 before.
    std::int64_t number = 0;
    /// Whether an earlier delivery already carried it, and so already paid its premium currency into the account.
    bool isRepeated = false;
};

void addGrant(Sql& sql, std::int64_t player, const Grant& grant);

/// Removes the player's grants and returns them, oldest first, for a game that does not acknowledge them.
std::vector<Grant> takeGrants(Sql& sql, std::int64_t player);

/// Forgets the player's grants numbered up to `paid`, which the game has saved, and returns the rest by their numbers:
/// those delivered before, then the new ones, numbered on from the last number given to that player. The new ladder
/// rewards become one grant, which goes last. A `paid` beyond the last number given is read as that number.
std::vector<Grant> deliverGrants(Sql& sql, std::int64_t player, std::int64_t paid);

}  // namespace tovrane::server
