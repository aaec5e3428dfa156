#pragma once

#include <any>
#include <cstdint>
#include <optional>

#include "platform/scene/WeakNode.h"

// These outlive the ladder screen and its rows: what was asked for goes on when a late reply comes.

namespace tovrane {

class Reply;
class ReplyValue;
struct GameData;
struct PendingSpend;

struct LadderTarget {
    int rank = 0;
    std::optional<std::int64_t> uid;  ///< A robot has none.
    WeakNode<> screen;                ///< The ladder screen: its fights start only while it stands.
};

/// Asks for the service's approval, unless the save holds one, and starts the battle if the screen still stands by
/// then. With no challenge left, offers to buy one.
void requestLadderFight(GameData& game, const LadderTarget& target);
/// Where an approved fight's opponent has gone: tells the player, and leaves the approval for the next fight.
void keepLadderFightForAnotherOpponent(GameData& game);

/// Whether the player's VIP level allows one more purchase today.
bool mayBuyLadderChallenge(int buycnt);
/// Books and announces what the reply to a purchase says it cost, and returns it.
double payForLadderChallenge(const ReplyValue& data);

/// A fight's approval, which the save holds as owed until its battle begins; a refusal changes nothing.
std::any settleLadderFight(GameData& game, const PendingSpend& spend, const Reply& reply);
/// A challenge bought, from the screen or from a row's offer: its price leaves the mirror. Holds the price once booked.
std::any settleLadderPurchase(GameData& game, const PendingSpend& spend, const Reply& reply);

}  // namespace tovrane
