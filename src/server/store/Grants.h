#pragma once

#include <cstdint>
#include <vector>

namespace tovrane::server {

class Sql;

/// The `productId` by which the hub knows what to do with a grant.
enum class GrantKind : std::int64_t { Coins = 1, Referral = 100, Yb = 101, Equip = 102, Ladder = 103 };

/// The most grants that one reply lists, so that a player who was given very many costs no more to answer than
/// another; the game asks again while more remain.
constexpr std::int64_t kGrantsPerReply = 50;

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

/// At most `kGrantsPerReply` grants, and whether the player has more.
struct GrantPage {
    std::vector<Grant> grants;
    bool hasMore = false;
};

void addGrant(Sql& sql, std::int64_t player, const Grant& grant);

/// What the player's grants bring that the game has not saved yet.
struct WaitingGrants {
    /// Premium currency not yet in the balance: that of grants never delivered.
    std::int64_t yb = 0;
    std::int64_t coins = 0;
    std::int64_t equipment = 0;
};

WaitingGrants waitingGrants(Sql& sql, std::int64_t player);

/// Removes the player's oldest grants and returns them, oldest first, for a game that does not acknowledge them. Their
/// ladder rewards become one, which goes last, and whose premium currency is only that of those never delivered before.
GrantPage takeGrants(Sql& sql, std::int64_t player);

/// Forgets the player's grants numbered up to `paid`, which the game has saved, and returns the lowest numbered of the
/// rest: those delivered before, then as many new ones as the page has room for, numbered on from the last number
/// given to that player. The new ladder rewards of a page become one grant, which goes last. A `paid` beyond the last
/// number given is read as that number.
///
/// A page numbers new grants only once all that were delivered before fit on it, so that no more than a page of them
/// ever waits to be acknowledged, and what a call reads, numbers and forgets is bounded by a page, however many the
/// player was given.
GrantPage deliverGrants(Sql& sql, std::int64_t player, std::int64_t paid);

}  // namespace tovrane::server
