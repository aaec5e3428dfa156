#pragma once

#include <cstdint>
#include <optional>

// These outlive the ladder screen and its rows: what was asked for goes on when a late reply comes.

namespace tovrane {

class ReplyValue;

struct LadderTarget {
    int rank = 0;
    std::optional<std::int64_t> uid;  ///< A robot has none.
};

/// Asks for the service's approval and starts the battle. With no challenge left, offers to buy one.
void requestLadderFight(const LadderTarget& target);

/// Whether the player's VIP level allows one more purchase today.
bool mayBuyLadderChallenge(int buycnt);
/// Books and announces what the reply to a purchase says it cost.
void payForLadderChallenge(const ReplyValue& data);

}  // namespace tovrane
