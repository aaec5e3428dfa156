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
};

void addGrant(Sql& sql, std::int64_t player, const Grant& grant);

/// Removes the player's grants and returns them, oldest first.
std::vector<Grant> takeGrants(Sql& sql, std::int64_t player);

}  // namespace tovrane::server
